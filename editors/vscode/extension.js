// Starts ozls for .obx files (everything the editor shows about a script:
// warnings, completion, hover, the outline comes from it) and ozdap when a
// script is debugged.
const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

exports.activate = (context) => {
  const settings = () => vscode.workspace.getConfiguration('orloZivir');
  const server = { command: settings().get('serverPath', 'ozls'), args: ['--stdio'], transport: TransportKind.stdio };
  client = new LanguageClient('ozls', 'Orlo Zivir', { run: server, debug: server },
    { documentSelector: [{ language: 'obx' }] });
  context.subscriptions.push(client);
  context.subscriptions.push(vscode.debug.registerDebugAdapterDescriptorFactory('orlozivir', {
    createDebugAdapterDescriptor: () => new vscode.DebugAdapterExecutable(settings().get('adapterPath', 'ozdap'), ['--stdio']),
  }));
  return client.start();
};

exports.deactivate = () => (client ? client.stop() : undefined);
