#!/usr/bin/env bash
# make play-launcher: builds, signs a release of the freshly built client with the development
# key, serves it from the local game server and runs the launcher against it. The launcher
# updates build/play-launcher/pasta and, on "Jogar", starts the client against the same server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup
scripts/build

dir=build/play-launcher
chave=build/release-chave/release.pem
if [[ ! -f $chave ]]; then
  echo "play-launcher: no development release key ($chave): this build was configured with" \
    "VH_CHAVE_RELEASES, so only its owner can sign a release the launcher accepts." >&2
  exit 1
fi
if [[ ! -f server/index.js ]]; then
  echo "play-launcher: the local game server (server/index.js) is not there yet." >&2
  exit 1
fi

rm -rf "$dir/release"
mkdir -p "$dir/release" "$dir/pasta" "$dir/dados"
cp build/bin/desktop "$dir/release/Vellumhold"
versao=$(sed -nE 's/.*kVersao = "([^"]*)".*/\1/p' build/generated/vh/build_config.hpp)
build/bin/release --chave "$chave" --versao "${versao:-dev}" "$dir/release"

# The server prints its address first; it stops when this script ends.
coproc SERVIDOR { exec node server/index.js --port 0 --release "$dir/release" --data "$dir/dados"; }
servidor_pid=$SERVIDOR_PID
trap 'kill "$servidor_pid" 2>/dev/null || true' EXIT
read -r linha <&"${SERVIDOR[0]}"
origem=${linha#servidor em }
echo "play-launcher: release $versao served at $origem/client/linux-amd64/" >&2

build/bin/launcher --servidor "$origem" --pasta "$dir/pasta"
# The client outlives the launcher; keep the server up until it closes.
while pgrep -f -- "$PWD/$dir/pasta/Vellumhold" >/dev/null; do sleep 1; done
