// Starts ozls for .obx files: everything the editor shows about a script
// (warnings, completion, hover, the outline) comes from it.
const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

exports.activate = (context) => {
  const command = vscode.workspace.getConfiguration('orloZivir').get('serverPath', 'ozls');
  const server = { command, args: ['--stdio'], transport: TransportKind.stdio };
  client = new LanguageClient('ozls', 'Orlo Zivir', { run: server, debug: server },
    { documentSelector: [{ language: 'obx' }] });
  context.subscriptions.push(client);
  return client.start();
};

exports.deactivate = () => (client ? client.stop() : undefined);
