// Debian's Chromium, headless, on a fresh profile, with every background service off so the
// browser itself never reaches outside the machine.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

/** Starts a browser context on a throw-away profile; `close()` removes the profile too. */
export async function abreNavegador() {
  const perfil = await mkdtemp(path.join(tmpdir(), 'vh-chromium-'));
  const contexto = await chromium.launchPersistentContext(perfil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: FLAGS,
  });
  return {
    contexto,
    async close() {
      await contexto.close();
      await rm(perfil, { recursive: true, force: true });
    },
  };
}
