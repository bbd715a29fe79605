import { test } from 'node:test';
import assert from 'node:assert/strict';
import { leLinha } from '../dist/src/ui/log-markup.js';
import { juntaLogs } from '../dist/src/ui/log-panel.js';
import { colorido, escapa } from '../dist/src/game/markup.js';

const b = (classe, cor, ...filhos) => ({ tag: 'b', classe, cor, filhos });
const span = (classe, cor, ...filhos) => ({ tag: 'span', classe, cor, filhos });

test('the rules’ log markup becomes elements; anything else stays text', () => {
  const casos = [
    ['<b class="ok">Auto-heal:</b> <span style="color:#7bb06a">+5 HP</span> (minor)',
      [b('ok', null, 'Auto-heal:'), ' ', span(null, '#7bb06a', '+5 HP'), ' (minor)']],
    ['<b class="steel">Ato avanca</b> &rarr; stage 3 &middot; x', [b('steel', null, 'Ato avanca'), ' → stage 3 · x']],
    [colorido('<img src=x onerror=alert(1)>', '#ff00ff', true), [b(null, '#ff00ff', '<img src=x onerror=alert(1)>')]],
    ['<img src=x onerror=alert(1)>', ['<img src=x onerror=alert(1)>']],
    ['<span class="evil">x</span>', ['<span class="evil">x</span>']],
    ['<span style="color:red">x</span>', ['<span style="color:red">x</span>']],
    ['<b onclick="f()">x</b>', ['<b onclick="f()">x</b>']],
    ['<i>x</i> &copy; & <', ['<i>x</i> &copy; & <']],
    ['</b>solto', ['</b>solto']],
    ['<span class="dim">aberto', [span('dim', null, 'aberto')]],
    [`<span class="dim">${escapa('Zé "<b>" & cia')} vendido</span>`, [span('dim', null, 'Zé "<b>" & cia vendido')]],
  ];
  for (const [html, esperado] of casos) assert.deepEqual(leLinha(html), esperado, html);
});

test('the page’s own lines stay among the server’s, newest first, at most 60', () => {
  const servidor = [{ t: 30, html: 's3' }, { t: 10, html: 's1' }];
  const locais = [{ t: 20, html: 'l2' }, { t: 5, html: 'l0' }];
  assert.deepEqual(juntaLogs(servidor, locais).map((l) => l.html), ['s3', 'l2', 's1', 'l0']);
  const muitos = Array.from({ length: 100 }, (_, i) => ({ t: i, html: String(i) }));
  const juntos = juntaLogs(muitos, [{ t: 99.5, html: 'local' }]);
  assert.equal(juntos.length, 60);
  assert.deepEqual(juntos.slice(0, 2).map((l) => l.html), ['local', '99']);
});
