// ozls driven through vscode-languageserver-protocol, the library editors'
// own language clients are built on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import {
  createProtocolConnection, StreamMessageReader, StreamMessageWriter,
  InitializeRequest, InitializedNotification, DidOpenTextDocumentNotification,
  DidChangeTextDocumentNotification, PublishDiagnosticsNotification, CompletionRequest,
  HoverRequest, SignatureHelpRequest, DocumentSymbolRequest, DefinitionRequest,
  ReferencesRequest, CodeActionRequest, ShutdownRequest, ExitNotification, ErrorCodes,
} from 'vscode-languageserver-protocol/node';

const ozls = process.env.OZLS ?? new URL('../../build/bin/ozls', import.meta.url).pathname;
const uri = 'file:///tmp/greet.obx';
const script = [
  'DEFNUM count',          // 0
  'DEFSTR name$',          // 1
  'PRNT 10 10 "hello"',    // 2
  'LABEL again',           // 3
  'count = count + 1',     // 4
  'IF count < 3 Then GOTO again', // 5
  'GOSUB greet',           // 6
  'IF name$ = "é😀" THEN GOSUB greet', // 7
  'SUB greet',             // 8
  '  name$ = "é😀"',       // 9
  'RETURN',                // 10
  '',
].join('\n');

let server, connection, exitCode;
const published = [];
let waiters = [];

// The next diagnostics published for the script, or those already there
// that `accept` takes.
function diagnostics(accept = () => true) {
  const found = published.find(accept);
  if (found) return Promise.resolve(found);
  return new Promise((resolve) => waiters.push({ accept, resolve }));
}

before(async () => {
  server = spawn(ozls, ['--stdio'], { stdio: ['pipe', 'pipe', 'inherit'] });
  exitCode = new Promise((resolve) => server.on('exit', resolve));
  connection = createProtocolConnection(new StreamMessageReader(server.stdout), new StreamMessageWriter(server.stdin));
  connection.onNotification(PublishDiagnosticsNotification.type, (p) => {
    published.push(p);
    const ready = waiters.filter((w) => w.accept(p));
    waiters = waiters.filter((w) => !w.accept(p));
    for (const w of ready) w.resolve(p);
  });
  connection.listen();
  const init = await connection.sendRequest(InitializeRequest.type, {
    processId: process.pid, rootUri: null, capabilities: {}, workspaceFolders: null,
  });
  assert.equal(init.serverInfo.name, 'ozls');
  assert.equal(init.capabilities.textDocumentSync.change, 2);
  assert.equal(init.capabilities.positionEncoding, 'utf-16');
  for (const p of ['hoverProvider', 'definitionProvider', 'referencesProvider', 'documentSymbolProvider'])
    assert.equal(init.capabilities[p], true, p);
  await connection.sendNotification(InitializedNotification.type, {});
  await connection.sendNotification(DidOpenTextDocumentNotification.type, {
    textDocument: { uri, languageId: 'obx', version: 1, text: script },
  });
});

after(() => connection.dispose());

const at = (line, character) => ({ textDocument: { uri }, position: { line, character } });
const range = (l1, c1, l2, c2) => ({ start: { line: l1, character: c1 }, end: { line: l2, character: c2 } });

test('opening a script publishes the checker\'s warnings with their codes', async () => {
  const p = await diagnostics((d) => d.uri === uri && d.version === 1);
  const byCode = Object.fromEntries(p.diagnostics.map((d) => [d.code, d]));
  assert.deepEqual(byCode['did-you-mean'].range, range(2, 0, 2, 4));
  assert.equal(byCode['did-you-mean'].message, 'PRNT is not a command; did you mean PRINT?');
  assert.equal(byCode['did-you-mean'].source, 'ozls');
  assert.deepEqual(byCode['then-case'].range, range(5, 13, 5, 17));
  assert.equal(byCode['then-case'].message,
    "'Then' is not THEN: only THEN or then ends a condition, so this is a block IF that waits for ENDIF");
  assert.ok(p.diagnostics.every((d) => d.severity === 2), 'warnings, not errors');
});

test('a quick fix mends the misspelt command word', async () => {
  const actions = await connection.sendRequest(CodeActionRequest.type, {
    textDocument: { uri }, range: range(2, 0, 2, 0), context: { diagnostics: [] },
  });
  assert.equal(actions.length, 1);
  assert.equal(actions[0].title, "Change 'PRNT' to 'PRINT'");
  assert.equal(actions[0].kind, 'quickfix');
  assert.deepEqual(actions[0].edit.changes[uri], [{ range: range(2, 0, 2, 4), newText: 'PRINT' }]);
});

test('completion offers command words with their forms, and the script\'s own names', async () => {
  const words = await connection.sendRequest(CompletionRequest.type, at(2, 2));
  const print = words.items.find((i) => i.label === 'PRINT');
  assert.equal(print.detail, 'PRINT x y [item]');
  assert.deepEqual(print.textEdit, { range: range(2, 0, 2, 4), newText: 'PRINT' });
  assert.ok(words.items.every((i) => i.label.toUpperCase().startsWith('PR')));
  // After "count = co": the declared variable.
  const names = await connection.sendRequest(CompletionRequest.type, at(4, 10));
  assert.ok(names.items.some((i) => i.label === 'count' && i.kind === 6), JSON.stringify(names.items));
  // Nothing inside quoted text.
  const quoted = await connection.sendRequest(CompletionRequest.type, at(2, 15));
  assert.equal(quoted.items.length, 0);
});

test('signature help shows a command\'s words and the one being written', async () => {
  const help = await connection.sendRequest(SignatureHelpRequest.type, at(2, 8));
  assert.equal(help, null, 'PRNT is no command');
  const ifHelp = await connection.sendRequest(SignatureHelpRequest.type, at(5, 9));
  assert.equal(ifHelp.signatures[0].label, 'IF a op b [THEN command]');
  assert.equal(ifHelp.activeParameter, 1);
});

test('hover shows the reference entry of a language word and where a name is made', async () => {
  const word = await connection.sendRequest(HoverRequest.type, at(6, 2));
  assert.equal(word.contents.kind, 'markdown');
  assert.match(word.contents.value, /^# GOSUB/);
  const name = await connection.sendRequest(HoverRequest.type, at(4, 1));
  assert.match(name.contents.value, /^count, declared by DEFNUM \(line 1\)/);
  assert.deepEqual(name.range, range(4, 0, 4, 5));
});

test('document symbols list the labels and subroutines', async () => {
  const symbols = await connection.sendRequest(DocumentSymbolRequest.type, { textDocument: { uri } });
  assert.deepEqual(symbols.map((s) => [s.name, s.detail, s.selectionRange.start.line]), [['again', 'LABEL', 3], ['greet', 'SUB', 8]]);
});

test('definition and references of a subroutine and a variable', async () => {
  const def = await connection.sendRequest(DefinitionRequest.type, at(6, 8));
  assert.deepEqual(def, { uri, range: range(8, 4, 8, 9) });
  const refs = await connection.sendRequest(ReferencesRequest.type, { ...at(4, 1), context: { includeDeclaration: true } });
  assert.deepEqual(refs.map((r) => [r.range.start.line, r.range.start.character]), [[0, 7], [4, 0], [4, 8], [5, 3]]);
  const uses = await connection.sendRequest(ReferencesRequest.type, { ...at(4, 1), context: { includeDeclaration: false } });
  assert.equal(uses.length, 3);
});

test('positions count UTF-16 units past characters beyond ASCII', async () => {
  // On line 7, greet starts at UTF-16 unit 28 (é is one unit, the emoji
  // two) but at byte 31: counted in bytes, 29 would stand in GOSUB.
  const def = await connection.sendRequest(DefinitionRequest.type, at(7, 29));
  assert.deepEqual(def, { uri, range: range(8, 4, 8, 9) });
  const refs = await connection.sendRequest(ReferencesRequest.type, { ...at(8, 5), context: { includeDeclaration: true } });
  assert.deepEqual(refs.map((r) => r.range), [range(6, 6, 6, 11), range(7, 28, 7, 33), range(8, 4, 8, 9)]);
});

test('an incremental edit is checked again', async () => {
  await connection.sendNotification(DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: range(2, 0, 2, 4), text: 'PRINT' }, { range: range(5, 13, 5, 17), text: 'THEN' }],
  });
  const p = await diagnostics((d) => d.uri === uri && d.version === 2);
  assert.deepEqual(p.diagnostics.map((d) => d.code), []);
  const help = await connection.sendRequest(SignatureHelpRequest.type, at(2, 9));
  assert.equal(help.signatures[0].label, 'PRINT x y [item]');
  assert.equal(help.activeParameter, 1);
  // A change without a range is the whole text.
  await connection.sendNotification(DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 3 }, contentChanges: [{ text: script.replace('GOSUB greet', 'GOSUB gret') }],
  });
  const whole = await diagnostics((d) => d.uri === uri && d.version === 3);
  assert.deepEqual(whole.diagnostics.map((d) => [d.code, d.range.start.line]), [['did-you-mean', 2], ['then-case', 5], ['no-head', 6]]);
  await connection.sendNotification(DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 4 }, contentChanges: [{ text: script.replace('PRNT', 'PRINT').replace('Then', 'THEN') }],
  });
  await diagnostics((d) => d.uri === uri && d.version === 4);
});

test('lines end at CR alone and CR LF as they do at LF', async () => {
  for (const [name, end] of [['cr', '\r'], ['crlf', '\r\n']]) {
    const other = `file:///tmp/${name}.obx`;
    await connection.sendNotification(DidOpenTextDocumentNotification.type, {
      textDocument: { uri: other, languageId: 'obx', version: 1, text: ['DEFNUM n', 'n = 1', 'PRNT 1 1 n', ''].join(end) },
    });
    const p = await diagnostics((d) => d.uri === other);
    assert.deepEqual(p.diagnostics.map((d) => [d.code, d.range]), [['did-you-mean', range(2, 0, 2, 4)]], name);
  }
});

test('an unknown request is refused with MethodNotFound', async () => {
  await assert.rejects(connection.sendRequest('orlo/noSuchThing', {}), (e) => e.code === ErrorCodes.MethodNotFound);
});

test('a malformed message is answered with an error, and the server goes on', async () => {
  const errors = [];
  const onData = (chunk) => errors.push(chunk.toString());
  server.stdout.on('data', onData);
  server.stdin.write('Content-Length: 9\r\n\r\n{"jsonrpc');
  server.stdin.write('Content-Type: nothing\r\n\r\n');
  const symbols = await connection.sendRequest(DocumentSymbolRequest.type, { textDocument: { uri } });
  server.stdout.off('data', onData);
  assert.equal(symbols.length, 2);
  assert.match(errors.join(''), /"code":-32700/);
});

test('shutdown and exit end the server with 0', async () => {
  await connection.sendRequest(ShutdownRequest.type);
  await connection.sendNotification(ExitNotification.type);
  assert.equal(await exitCode, 0);
});
