# SPDX-License-Identifier: MIT
# A thin wrapper over the CMake presets: every target installs what is
# missing first, so a fresh machine needs nothing but these commands.

PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: all deps configure build run test bench fuzz frames format

all: build

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "velmora: no display to open its window on; without one, run: xvfb-run -a make run" >&2; \
	  exit 1; \
	fi
	@$(BUILD)/src/app/velmora

# Every test once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# quick ones also in $(PRESET) first, with the checks of the tree and
# valgrind, which cannot run a sanitized program; then again in the
# optimised build, as packagers build, with the pace of the runs on screen,
# which is the pause's alone only there.
test: build
ifeq ($(PRESET),asan)
	@ctest --preset asan
else
	@ctest --preset $(PRESET) --label-exclude 'e2e|pace'
	@$(MAKE) --no-print-directory build PRESET=release
	@ctest --preset release --label-exclude 'e2e|lint|valgrind'
	@$(MAKE) --no-print-directory test PRESET=asan
endif

# `make test` again in a fresh Debian 13 system made with debootstrap, on a
# fresh clone of the committed tree (as root; about a quarter of an hour).
.PHONY: test-debian13
test-debian13:
	@scripts/test-debian13

# Figures of the optimised build, and the pause's in the other two; prints,
# never passes or fails.
bench: deps
	@for preset in release dev asan; do \
	  test -f build/$$preset/build.ninja || cmake --preset $$preset; \
	done
	@cmake --build --preset dev --target velmora-pace-bench
	@cmake --build --preset asan --target velmora-pace-bench
	@cmake --build --preset release --target benchmarks
	@bench/run build/release

# Gathers the texts marked TRANSLATABLE in src/ into every file of
# translations/, making the file of a language just added to
# VELMORA_LANGUAGES; the translators take it from there with Qt Linguist.
.PHONY: translations
translations: configure
	@cmake --build --preset $(PRESET) --target update_translations

# A Debian package of the optimised program, without tests, in build/package.
.PHONY: package
package: deps
	@test -f build/package/build.ninja || cmake --preset package
	@cmake --build --preset package
	@cd build/package && cpack -G DEB

# Fuzzes the BMP reader for FUZZ_SECONDS, starting from the built-in frames
# and the broken files of the reader's tests.
FUZZ_SECONDS ?= 60
FUZZ_BUILD := build/fuzz
fuzz: deps
	@test -f $(FUZZ_BUILD)/build.ninja || cmake --preset fuzz
	@cmake --build --preset fuzz --target bmp_reader_fuzz bmp_write_corpus
	@mkdir -p $(FUZZ_BUILD)/corpus
	@cp assets/frames/*.bmp $(FUZZ_BUILD)/corpus/
	@$(FUZZ_BUILD)/tests/fuzz/bmp_write_corpus $(FUZZ_BUILD)/corpus
	@$(FUZZ_BUILD)/tests/fuzz/bmp_reader_fuzz -max_total_time=$(FUZZ_SECONDS) \
	  -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus \
	  >$(FUZZ_BUILD)/fuzz.log 2>&1; status=$$?; \
	  grep -E 'ERROR|SUMMARY|^Done|number_of_executed_units|artifact' $(FUZZ_BUILD)/fuzz.log; \
	  exit $$status

frames: configure
	@cmake --build --preset $(PRESET) --target velmora-frames
	@mkdir -p assets/frames assets/icon
	@$(BUILD)/tools/velmora-frames assets/frames assets/icon

# clang-tidy with the checks of .clang-tidy over the program and its build
# tools, as the dev build compiles them; any finding fails. Not part of
# `make test`: it takes minutes and judges style, not behaviour.
.PHONY: tidy
tidy: build
	@run-clang-tidy -p $(BUILD) -quiet '$(CURDIR)/(src|tools)/'

# Applies .clang-format to the tracked C++ files; `make test` fails on any
# file it would change.
format: deps
	@scripts/format
