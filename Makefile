# Set-up, build and test on a fresh Debian machine. Missing packages are installed first
# (through sudo when not run as root).
BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)

PACKAGES := cmake ninja-build g++ clang-format qt6-base-dev qt6-charts-dev libgtest-dev libgmock-dev libbenchmark-dev python3 poppler-utils xvfb openbox \
	coinor-libcbc-dev pkg-config \
	scdoc dpkg-dev file lintian appstream desktop-file-utils shared-mime-info man-db qt6-wayland weston \
	at-spi2-core python3-pyatspi
FUZZ_PACKAGES := clang libclang-rt-14-dev
SHELL := /bin/bash
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

FUZZ_TARGETS := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
# What make run builds: the programs, with the modules the diet log loads.
PROGRAMS := tally tally-report tally-menu
# The sanitizers' settings for test-asan: leaks that the system's libraries keep for the process's
# life are not ours to fix.
SANITIZER_ENVIRONMENT := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leak-suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run display test test-asan bench fuzz build configure package deps fuzz-deps format clean

# The diet log starts in the home folder, where its days and userfood.txt belong.
run: display configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(PROGRAMS)
	cd ~ && exec "$(abspath $(BUILD_DIR))/tally"

# The diet log needs a display for its window: without one, make run says so before the build.
display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
		printf '%s\n' "make run: the program needs a display for its window, and none is set." \
			"Run it in a desktop session (X11 or Wayland), over SSH with \"ssh -X\"," \
			"or on a virtual display:" "    Xvfb :1 & DISPLAY=:1 make run" >&2; \
		exit 1; \
	fi

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite, core and GUI, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(BUILD_DIR)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLIPOTRAK_SANITIZE=ON \
		-DLIPOTRAK_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	cd $(BUILD_DIR)-asan && $(SANITIZER_ENVIRONMENT) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLIPOTRAK_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target benchmarks tally bare-window
	./$(BUILD_DIR)-bench/bench/benchmarks
	# Launch to the first painted day against a bare Qt window: on $$DISPLAY when set, else on an Xvfb of its own.
	python3 bench/startup/measure_startup.py $(BUILD_DIR)-bench/tally $(BUILD_DIR)-bench/bench/startup/bare-window

# The Debian package of the programs, in the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DLIPOTRAK_BUILD_FUZZ=ON -DLIPOTRAK_BUILD_GUI=OFF \
		-DLIPOTRAK_BUILD_TESTS=OFF -DLIPOTRAK_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target && \
		./$(FUZZ_DIR)/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			$(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target 2>&1 | tee $(FUZZ_DIR)/$$target.log \
			| grep -E '^(Done|stat::number_of_executed_units)' ; \
		[ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

fuzz-deps: deps
	@missing=$$(for p in $(FUZZ_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		$(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

format:
	find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(BUILD_DIR)-asan $(FUZZ_DIR)
