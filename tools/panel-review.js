// Pictures of the item panels for review, written under build/strip-review/ (never shipped): the
// equipment tab with a full backpack and the hideout panel with its chest, then the potions tab,
// the attribute panel and the hunt analyser, as the client lays them out at 1200 × 800 for a
// character that carries a little of everything.
// Usage: node tools/panel-review.js [--out DIR] (after building the client).

import { entraNoJogo } from '../e2e/support/conta.js';
import { encheDeItens } from '../e2e/support/itens.js';
import { mudaPersonagem } from '../e2e/support/seed.js';
import { revisa } from './review-page.js';

await revisa(async ({ pagina, servidor, grava }) => {
  await pagina.setViewportSize({ width: 1200, height: 800 });
  await entraNoJogo(pagina, 'revisora', { classe: 'Warrior' });
  await mudaPersonagem(servidor, 'revisora', (jogo) => encheDeItens(jogo));
  await pagina.waitForFunction(() => globalThis.document.querySelector('#pane-inv .inv-titulo')?.textContent.endsWith('32/32 espacos'));
  grava('painel-equipamento', await pagina.locator('.col-lado').screenshot());
  grava('painel-casa', await pagina.locator('#hideout-panel').screenshot());
  await pagina.getByRole('tab', { name: 'Pocoes' }).click();
  grava('painel-pocoes', await pagina.locator('.col-lado').screenshot());
  await pagina.click('#bt-attr');
  grava('painel-atributos', await pagina.locator('#atributos').screenshot());
  await pagina.keyboard.press('Escape');
  await pagina.click('#go-hunt');
  // A few seconds of hunting give the analyser something to show.
  await pagina.waitForTimeout(6000);
  grava('painel-analise', await pagina.locator('.painel-analise').screenshot());
  grava('cliente-na-hunt', await pagina.screenshot());
});
