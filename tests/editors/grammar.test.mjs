// The TextMate grammar editors/vscode/syntaxes/obx.tmLanguage.json,
// tokenized by vscode-textmate with vscode-oniguruma (what VS Code colours
// with), gives every line the classes the IDE's own editor gives it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const oniguruma = require('vscode-oniguruma');
const vsctm = require('vscode-textmate');

const root = new URL('../../', import.meta.url).pathname;
const tool = process.env.OBX_GRAMMAR ?? path.join(root, 'build/bin/obx_grammar');
const grammarPath = path.join(root, 'editors/vscode/syntaxes/obx.tmLanguage.json');
const scopes = {
  'comment.line.apostrophe.obx': 'comment', 'constant.numeric.obx': 'number',
  'storage.type.declaration.obx': 'declaration', 'keyword.control.obx': 'keyword',
  'support.function.obx': 'keyword2', 'keyword.other.obx': 'keyword3', 'string.quoted.double.obx': 'string',
  'keyword.operator.obx': 'operator', 'variable.other.obx': 'identifier',
  'string.quoted.double.unclosed.obx': 'unclosed',
};

async function loadGrammar() {
  await oniguruma.loadWASM(fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm')).buffer);
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (sources) => new oniguruma.OnigScanner(sources),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async (scope) =>
      scope === 'source.obx' ? vsctm.parseRawGrammar(fs.readFileSync(grammarPath, 'utf8'), grammarPath) : null,
  });
  return registry.loadGrammar('source.obx');
}

// [start, end, class] runs in UTF-16 units, neighbours of one class merged.
function textMateRuns(grammar, line) {
  const runs = [];
  for (const t of grammar.tokenizeLine(line, vsctm.INITIAL).tokens) {
    const cls = scopes[t.scopes[t.scopes.length - 1]];
    if (!cls) continue;
    const last = runs[runs.length - 1];
    if (last && last[2] === cls && last[1] === t.startIndex) last[1] = t.endIndex;
    else runs.push([t.startIndex, Math.min(t.endIndex, line.length), cls]);
  }
  return runs;
}

// The editor's runs (in bytes) in UTF-16 units.
function editorRuns(lines) {
  const out = execFileSync(tool, ['--styles'], { input: lines.join('\n') + '\n' }).toString().trim().split('\n');
  return out.map((json, i) => {
    const units = (byte) => Buffer.from(lines[i], 'utf8').subarray(0, byte).toString('utf8').length;
    return JSON.parse(json).map(([a, b, cls]) => [units(a), units(b), cls]);
  });
}

test('the grammar in the repository is the one the keyword lists make', () => {
  assert.equal(fs.readFileSync(grammarPath, 'utf8'), execFileSync(tool).toString(),
    'run build/bin/obx_grammar > editors/vscode/syntaxes/obx.tmLanguage.json');
});

test('each line gets the classes of the IDE\'s editor', async () => {
  const grammar = await loadGrammar();
  const table = [
    ["PRINT 10 20 \"hello\" ' a comment", [[0, 5, 'keyword'], [6, 8, 'number'], [9, 11, 'number'], [12, 19, 'string'], [20, 31, 'comment']]],
    ['defnum a b[10]', [[0, 6, 'declaration'], [7, 8, 'identifier'], [9, 10, 'identifier'], [10, 11, 'operator'], [11, 13, 'number'], [13, 14, 'operator']]],
    ['x = a.3 + 2nd - 1e+5 * .5', [[0, 1, 'identifier'], [2, 3, 'operator'], [4, 5, 'identifier'], [5, 7, 'number'], [8, 9, 'operator'], [10, 13, 'identifier'], [14, 15, 'operator'], [16, 20, 'number'], [21, 22, 'operator'], [23, 25, 'number']]],
    ['s$ = LEFT$(t$, 2)', [[0, 2, 'identifier'], [3, 4, 'operator'], [5, 10, 'keyword'], [10, 11, 'operator'], [11, 13, 'identifier'], [13, 14, 'operator'], [15, 16, 'number'], [16, 17, 'operator']]],
    ['a$ = "never closed', [[0, 2, 'identifier'], [3, 4, 'operator'], [5, 18, 'unclosed']]],
    ['LOADIMAGE@STARTPATH img <BITMAP> f$', null],
    ['1e 1ex 12abc 1.5.6 e5', null],
    ['t$ = "é😀" \' ünïcode', null],
  ];
  const expected = editorRuns(table.map(([line]) => line));
  table.forEach(([line, runs], i) => {
    if (runs) assert.deepEqual(expected[i], runs, `the editor's own classes changed for: ${line}`);
    assert.deepEqual(textMateRuns(grammar, line), expected[i], line);
  });
});

test('every line of every example gets the classes of the IDE\'s editor', async () => {
  const grammar = await loadGrammar();
  const examples = path.join(root, 'examples');
  let checked = 0;
  for (const name of fs.readdirSync(examples).filter((f) => f.endsWith('.obx'))) {
    const lines = fs.readFileSync(path.join(examples, name), 'utf8').split(/\r?\n/);
    const expected = editorRuns(lines);
    lines.forEach((line, i) => assert.deepEqual(textMateRuns(grammar, line), expected[i], `${name}:${i + 1}: ${line}`));
    checked += lines.length;
  }
  assert.ok(checked > 300, `only ${checked} lines`);
});

test('the VS Code extension names files that exist and the grammar\'s scope', () => {
  const dir = path.join(root, 'editors/vscode');
  const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'package.json'), 'utf8'));
  assert.ok(fs.existsSync(path.join(dir, manifest.main)));
  const [language] = manifest.contributes.languages;
  assert.deepEqual(language.extensions, ['.obx']);
  const config = JSON.parse(fs.readFileSync(path.join(dir, language.configuration), 'utf8'));
  assert.equal(config.comments.lineComment, "'");
  const [grammar] = manifest.contributes.grammars;
  assert.equal(grammar.language, language.id);
  assert.equal(JSON.parse(fs.readFileSync(path.join(dir, grammar.path), 'utf8')).scopeName, grammar.scopeName);
});

test('the VS Code extension debugs scripts with ozdap and launches what ozdap reads', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(root, 'editors/vscode/package.json'), 'utf8'));
  const [debuggerEntry] = manifest.contributes.debuggers;
  const extension = fs.readFileSync(path.join(root, 'editors/vscode', manifest.main), 'utf8');
  assert.match(extension, new RegExp(`registerDebugAdapterDescriptorFactory\\('${debuggerEntry.type}'`));
  // Every launch attribute offered is one the adapter reads.
  const adapter = fs.readFileSync(path.join(root, 'src/app/dap/debug_adapter.cpp'), 'utf8');
  for (const name of Object.keys(debuggerEntry.configurationAttributes.launch.properties))
    assert.match(adapter, new RegExp(`Key\\("${name}"\\)`), name);
});
