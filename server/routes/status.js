// Server status for the page's status line and the client's start-up probe.
export async function rotaDeStatus(app) {
  app.get('/api/status', async () => ({ online: true, players: app.sessoes.online() }));
}
