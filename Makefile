# Two commands do everything on a fresh Debian machine:
#   make play   installs what is missing, builds, and opens the game
#   make test   installs what is missing, builds, and runs every test
#   make test-asan  the same unit and flow tests built with AddressSanitizer and UBSan
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: setup build play test test-asan bench clean

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/nailsalon $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
