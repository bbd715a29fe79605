import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/', 'node_modules/', 'data/'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2024, sourceType: 'module' },
    rules: {
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  // Pages: the front-end and the launcher screen run in the browser.
  {
    files: ['desktop/frontend/dist/**/*.js', 'launcher/ui/**/*.js', 'e2e/**/fixtures/**/*.js'],
    ignores: ['desktop/frontend/dist/src/game/**'],
    languageOptions: { globals: globals.browser },
  },
  // Rules run in the page, the tests and the server alike: no page or Node globals, no network
  // or storage (the globals below are common to both, so they are named), and nothing from the
  // page's wire calls or screens.
  {
    files: ['desktop/frontend/dist/src/game/**/*.js'],
    languageOptions: { globals: globals['shared-node-browser'] },
    rules: {
      'no-restricted-globals': [
        'error',
        ...['fetch', 'Request', 'Response', 'Headers', 'WebSocket', 'localStorage', 'sessionStorage', 'navigator'].map(
          (name) => ({ name, message: 'game/ holds rules only: network and storage belong in engine/.' }),
        ),
      ],
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            { regex: '(^|/)(engine|ui)/', message: 'game/ holds rules only: it must not depend on engine/ or ui/.' },
          ],
        },
      ],
    },
  },
  // Everything else runs in Node: server, tests, tools, benchmarks.
  {
    files: ['**/*.js'],
    ignores: ['desktop/frontend/dist/**', 'launcher/ui/**', 'e2e/**/fixtures/**'],
    languageOptions: { globals: globals.node },
  },
  // Browser tests also hand functions to the page to run there.
  {
    files: ['e2e/**/*.test.js'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
