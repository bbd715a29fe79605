# Thin entry points; the work is done by the scripts under scripts/.
.PHONY: setup build test play play-launcher bench lint assets art-review strip-review

setup:
	scripts/setup

build:
	scripts/build

test: setup
	scripts/test

play:
	scripts/play

play-launcher:
	launcher/play.sh

bench: build
	scripts/bench

lint:
	scripts/lint

assets:
	npm run --silent assets

art-review:
	node tools/art/review.js

strip-review: build
	node tools/strip-review.js
	node tools/panel-review.js
