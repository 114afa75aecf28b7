// ozdap driven by @vscode/debugadapter-testsupport's DebugClient, the client
// editors' own debug adapters are tested with.
import { test, beforeEach, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const { DebugClient } = require('@vscode/debugadapter-testsupport');

const ozdap = process.env.OZDAP ?? new URL('../../build/bin/ozdap', import.meta.url).pathname;
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ozdap-'));
const program = path.join(dir, 'count.obx');
fs.writeFileSync(program, [
  'DEFNUM total i a[3]',        // 1
  'DEFSTR name$',               // 2
  'WIN 10 10 300 200 0 "Count"', // 3
  'name$ = "Ann"',              // 4
  'total = 0',                  // 5
  'FOR i = 1 TO 3',             // 6
  'GOSUB add',                  // 7
  'NEXT i',                     // 8
  'PRINT 10 10 total',          // 9
  'CLOSEWIN',                   // 10
  'GOTO done',                  // 11
  'SUB add',                    // 12
  'total = total + i',          // 13
  'a.1 = total',                // 14
  'RETURN',                     // 15
  'LABEL done',                 // 16
  '',
].join('\n'));
const launchArgs = { program, headless: true };

let dc;
beforeEach(async () => {
  dc = new DebugClient(ozdap, '--stdio', 'orlozivir', { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  await dc.start();
});
afterEach(async () => { await dc.stop(); });

async function variables() {
  const frames = await dc.stackTraceRequest({ threadId: 1 });
  const scopes = await dc.scopesRequest({ frameId: frames.body.stackFrames[0].id });
  const vars = await dc.variablesRequest({ variablesReference: scopes.body.scopes[0].variablesReference });
  return Object.fromEntries(vars.body.variables.map((v) => [v.name, v]));
}

test('initialize announces step back, conditions and hit counts', async () => {
  const r = await dc.initializeRequest();
  for (const c of ['supportsConfigurationDoneRequest', 'supportsStepBack', 'supportsConditionalBreakpoints',
    'supportsHitConditionalBreakpoints', 'supportsSetVariable'])
    assert.equal(r.body[c], true, c);
});

test('a breakpoint stops the run; the stack shows the GOSUB, the variables hold their values', async () => {
  await dc.hitBreakpoint(launchArgs, { path: program, line: 13 });
  const frames = (await dc.stackTraceRequest({ threadId: 1 })).body.stackFrames;
  assert.deepEqual(frames.map((f) => [f.name, f.line]), [['total = total + i', 13], ['GOSUB add', 7], ['main program', 1]]);
  const vars = await variables();
  assert.equal(vars.total.value, '0');
  assert.equal(vars.i.value, '1');
  assert.equal(vars['name$'].value, 'Ann');
  // The array's elements stand under it.
  const a = vars['a[3]'];
  assert.ok(a.variablesReference > 0);
  const elements = await dc.variablesRequest({ variablesReference: a.variablesReference });
  assert.deepEqual(elements.body.variables.map((v) => v.name), ['a.0', 'a.1', 'a.2']);
});

test('a condition and a hit count choose the arrival that stops', async () => {
  await Promise.all([
    dc.waitForEvent('initialized').then(() => dc.setBreakpointsRequest({
      source: { path: program }, breakpoints: [{ line: 13, condition: 'i = 2' }, { line: 7, hitCondition: '3' }],
    })).then(() => dc.configurationDoneRequest()),
    dc.launch(launchArgs),
    dc.assertStoppedLocation('breakpoint', { path: program, line: 13 }),
  ]);
  assert.equal((await variables()).i.value, '2');
  await Promise.all([dc.continueRequest({ threadId: 1 }), dc.assertStoppedLocation('breakpoint', { path: program, line: 7 })]);
  assert.equal((await variables()).i.value, '3');
});

test('step over runs a GOSUB whole; step into enters it; step back returns', async () => {
  await dc.hitBreakpoint(launchArgs, { path: program, line: 7 });
  await Promise.all([dc.nextRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 8 })]);
  assert.equal((await variables()).total.value, '1');
  await dc.setBreakpointsRequest({ source: { path: program }, breakpoints: [] });
  await Promise.all([dc.stepInRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 7 })]);
  await Promise.all([dc.stepInRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 13 })]);
  await Promise.all([dc.stepInRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 14 })]);
  assert.equal((await variables()).total.value, '3');
  await Promise.all([dc.stepBackRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 13 })]);
  assert.equal((await variables()).total.value, '1', 'the addition is undone');
  const watch = await dc.evaluateRequest({ expression: 'total + i', context: 'watch' });
  assert.equal(watch.body.result, '3');
  await Promise.all([dc.stepOutRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { path: program, line: 8 })]);
});

test('continue to the end: PRINT is output, then the run exits and terminates', async () => {
  await dc.hitBreakpoint(launchArgs, { path: program, line: 9 });
  await Promise.all([
    dc.continueRequest({ threadId: 1 }),
    dc.assertOutput('stdout', ' 6'),
    dc.waitForEvent('exited').then((e) => assert.equal(e.body.exitCode, 0)),
    dc.waitForEvent('terminated'),
  ]);
});

test('stop on entry, a value set while paused, and an error said on stderr', async () => {
  const broken = path.join(dir, 'broken.obx');
  fs.writeFileSync(broken, 'DEFNUM n\nn = 1\nGOTO nowhere\n');
  await Promise.all([
    dc.configurationSequence(),
    dc.launch({ program: broken, stopOnEntry: true, headless: true }),
    dc.assertStoppedLocation('entry', { path: broken, line: 1 }),
  ]);
  await Promise.all([dc.nextRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { line: 2 })]);
  await Promise.all([dc.nextRequest({ threadId: 1 }), dc.assertStoppedLocation('step', { line: 3 })]);
  const set = await dc.setVariableRequest({ variablesReference: 1, name: 'n', value: '42' });
  assert.equal(set.body.value, '42');
  const stderr = dc.assertOutput('stderr', "Error:Label not found!->'nowhere',line: 3\nhint: GOTO nowhere: there is no line LABEL nowhere");
  await Promise.all([dc.continueRequest({ threadId: 1 }), stderr, dc.waitForEvent('terminated')]);
});

test('a breakpoint in an event subroutine: the stack shows the event that ran it', async () => {
  const ticks = path.join(dir, 'ticks.obx');
  fs.writeFileSync(ticks, 'WIN 10 10 200 100 0 "Tick"\nTIMERON 50\nWAIT\nSUBTIMER\nTIMEROFF\nCLOSEWIN\nENDSUB\n');
  await dc.hitBreakpoint({ program: ticks, headless: true }, { path: ticks, line: 5 });
  const frames = (await dc.stackTraceRequest({ threadId: 1 })).body.stackFrames;
  assert.deepEqual(frames.map((f) => f.line), [5, 4]);
  assert.equal(frames[0].name, 'TIMEROFF');
  assert.match(frames[1].name, /^SUBTIMER \(.+\)$/);
  await Promise.all([dc.continueRequest({ threadId: 1 }), dc.waitForEvent('terminated')]);
});

test('pause stops a script that never ends, where it is', async () => {
  const forever = path.join(dir, 'forever.obx');
  fs.writeFileSync(forever, 'DEFNUM n\nLABEL top\nn = n + 1\nGOTO top\n');
  await Promise.all([dc.configurationSequence(), dc.launch({ program: forever, headless: true })]);
  // Let it run a while (a pause asked before the first line stops there).
  await new Promise((resolve) => setTimeout(resolve, 300));
  await Promise.all([dc.pauseRequest({ threadId: 1 }), dc.waitForEvent('stopped').then((e) => assert.equal(e.body.reason, 'pause'))]);
  const frames = (await dc.stackTraceRequest({ threadId: 1 })).body.stackFrames;
  assert.ok([2, 3, 4].includes(frames[0].line), `paused at ${frames[0].line}`);
  assert.ok(Number((await variables()).n.value) > 0);
  await Promise.all([dc.terminateRequest(), dc.waitForEvent('terminated')]);
});

test('a launch without a readable program fails with the reason', async () => {
  await dc.initializeRequest();
  await assert.rejects(dc.launchRequest({ program: path.join(dir, 'missing.obx') }), /cannot debug .*missing\.obx/);
});
