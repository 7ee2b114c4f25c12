# Two commands do everything on a fresh Debian machine:
#   make play   installs what is missing, builds, and opens the game
#   make test   installs what is missing, builds, and runs every test
#   make test-asan  the same unit and flow tests built with AddressSanitizer and UBSan
#   make fuzz       fuzzes every reader of files on disk for FUZZ_SECONDS each (default 600)
#   make soak       315 levels of the bot under AddressSanitizer and UBSan (SOAK_ARGS=--cheat-phases)
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: setup build play test test-asan fuzz-build fuzz-short fuzz soak bench bench-window install package icons screenshots clean

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/nailsalon $(ARGS)

test: build fuzz-short
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Installs the game by the desktop's conventions under PREFIX (bin/, share/nailsalon/, the menu
# entry, icons, metainfo, man page); DESTDIR=/some/root stages it there instead.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# A Debian package of the same layout under /usr, with its library dependencies, in $(BUILD)/.
package: build
	cd $(BUILD) && cpack -G DEB

# The icon, rendered from the game's hand, in the hicolor sizes (desktop/icons/, committed).
icons: build
	bash scripts/make_icons.sh $(BUILD)

# The README's pictures, taken from the real game in a virtual window (docs/screenshots/).
screenshots: build
	bash scripts/make_screenshots.sh $(BUILD)/nailsalon

# The fuzz build: clang, libFuzzer, ASan and UBSan, in a folder of its own; only the fuzz
# targets and what they link are built. fuzz-short (part of make test) fuzzes each target for a
# few seconds; fuzz runs them long. A crash leaves its input as $(FUZZ_BUILD)/fuzz-crash-*:
# copy it into fuzz/regressions/<target>/ and fix the reader.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-DNAILSALON_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_all

fuzz-short: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -L fuzz -j $(JOBS)

fuzz: fuzz-build
	@cmake -S . -B $(FUZZ_BUILD) -DFUZZ_SECONDS=$(FUZZ_SECONDS) > /dev/null
	cd $(FUZZ_BUILD) && ctest --output-on-failure -L fuzz -j $(JOBS) --timeout $$(( $(FUZZ_SECONDS) + 120 ))
	@cmake -S . -B $(FUZZ_BUILD) -DFUZZ_SECONDS=10 > /dev/null

# The soak: its own sanitizer build, then 315 levels of the bot headless (tens of minutes; not
# part of make test). SOAK_ARGS=--cheat-phases plays while some phases have no bot yet.
SOAK_BUILD ?= build-soak
SOAK_ARGS ?=
soak: setup
	@cmake -S . -B $(SOAK_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DNAILSALON_SANITIZE=ON > /dev/null
	@cmake --build $(SOAK_BUILD) -j $(JOBS) --target nailsalon
	bash tests/reliability/soak.sh $(SOAK_BUILD)/nailsalon $(SOAK_BUILD) $(SOAK_ARGS)

# Sanitizers at -O1 with asserts on; any report fails the test that caused it. Every unit and
# flow test runs; the end-to-end scripts stay out (minutes each under the sanitizers).
ASAN_BUILD ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DNAILSALON_SANITIZE=ON > /dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1200 -LE 'e2e|gl'
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 1200 -L gl

bench: build
	./$(BUILD)/benchmarks

# A recorded bot run replayed in a window under Xvfb: frame times per screen and phase, draw
# calls, texture uploads and the peak memory (LEVELS, SEED; FRAMES=N replays only N frames).
LEVELS ?= 8
SEED ?= 1
bench-window: build
	bash bench/window.sh $(BUILD) $(LEVELS) $(SEED)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(SOAK_BUILD)
