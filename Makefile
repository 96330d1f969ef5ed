# The two commands of the README: `make run` and `make test`.
# Both install what is missing, configure once and build incrementally.
SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps build snapshots bench fuzz format format-check clean \
	windows test-windows smoke-windows windows-configure \
	translations translations-check

deps:
	@./scripts/install-deps.sh

build/%/CMakeCache.txt:
	@cmake --preset $* >/dev/null
# Configured once: without this, make would take the cache for an intermediate file, delete it
# after every run and configure afresh (forgetting every cache setting) the next time.
.PRECIOUS: build/%/CMakeCache.txt

build-%: deps build/%/CMakeCache.txt
	@cmake --build --preset $* -j $(JOBS) -- --no-print-directory

build: build-dev

# Only what it starts (the application, its assets and the substitute programs), quietly: the
# build's output goes to a log, shown whole when the build fails.
RUN_LOG := build/dev/run-build.log
run: deps build/dev/CMakeCache.txt
	@echo "Building Kelvane and the substitute programs (output in $(RUN_LOG))"
	@cmake --build --preset dev -j $(JOBS) --target kelvane kelvane_sim -- --no-print-directory \
	    >$(RUN_LOG) 2>&1 || { cat $(RUN_LOG); echo "make run: the build failed (above)" >&2; exit 1; }
	@./scripts/run.sh build/dev

# Warnings are errors; in CI (or with SANITIZE=1) the sanitizer build runs its tests first,
# so the last lines are always ctest's summary of the strict build.
test: deps
	@if [[ -n "$$CI" || -n "$$SANITIZE" ]]; then \
	    $(MAKE) --no-print-directory build-asan && \
	    ctest --preset asan -j $(JOBS) || exit 1; \
	fi
	@$(MAKE) --no-print-directory build-ci
	@ctest --preset ci -j $(JOBS)

snapshots: deps build/dev/CMakeCache.txt
	@cmake --build --preset dev -j $(JOBS) --target kelvane_snapshots kelvane_sim -- --no-print-directory
	@./scripts/snapshots.sh build/dev

# The benchmark table in a Release build, written to docs/benchmarks.md.
bench: deps build/release/CMakeCache.txt
	@cmake --build --preset release -j $(JOBS) --target kelvane_bench_table -- --no-print-directory
	@./scripts/bench.sh build/release

# Each libFuzzer target for FUZZ_SECONDS (default 60), built with clang in build/fuzz.
fuzz:
	@JOBS=$(JOBS) ./scripts/fuzz.sh

# The catalogues in translations/ brought up to date with the texts of the sources; the check
# fails when a language has an untranslated or obsolete text.
translations:
	@./scripts/translations.sh update

translations-check:
	@./scripts/translations.sh check

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# Windows, cross-built here with MinGW-w64 against a Windows Qt that the first run builds (a few
# minutes, cached outside the tree); its tests and the smoke run of the zip run under Wine.
windows-configure: deps
	@./scripts/windows-configure.sh

# dist/kelvane-win64/ and dist/kelvane-<version>-win64.zip
windows: windows-configure
	@cmake --build --preset windows -j $(JOBS) --target kelvane
	@./scripts/windows-dist.sh build/windows dist

test-windows: windows-configure
	@cmake --build --preset windows -j $(JOBS)
	@./scripts/windows-test.sh build/windows $(JOBS)

# The zip unpacked into a new folder and started in a new Wine prefix.
smoke-windows: windows
	@cmake --build --preset windows -j $(JOBS) --target kelvane_sim kelvane_smoke_close
	@./scripts/windows-smoke.sh build/windows dist

clean:
	rm -rf build
