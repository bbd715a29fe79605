// The contract every account source must meet, so the account layer can swap sources.

/** Operations of a source, in the order they are checked. */
export const CONTRATO = Object.freeze([
  'listarContas',
  'registrar',
  'entrar',
  'lembrar',
  'sessaoLembrada',
  'esquecer',
  'carregarPerfil',
  'salvarPerfil',
]);

/** Returns the source, or throws naming every operation it lacks. */
export function validaFonte(fonte) {
  const faltam = CONTRATO.filter((nome) => typeof fonte?.[nome] !== 'function');
  if (faltam.length) throw new Error(`Fonte de contas incompleta: falta ${faltam.join(', ')}`);
  return fonte;
}
