# Set-up, build and test on a fresh Debian machine. Missing packages are installed first
# (through sudo when not run as root).
BUILD_DIR ?= build
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)

PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-charts-dev libgtest-dev libgmock-dev libbenchmark-dev python3 poppler-utils xvfb openbox
FUZZ_PACKAGES := clang libclang-rt-14-dev
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test bench fuzz build deps fuzz-deps format clean

run: build
	./$(BUILD_DIR)/tally

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLIPOTRAK_BUILD_TESTS=OFF
	cmake --build $(BUILD_DIR)-bench --target benchmarks
	./$(BUILD_DIR)-bench/bench/benchmarks

fuzz: fuzz-deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DLIPOTRAK_BUILD_FUZZ=ON -DLIPOTRAK_BUILD_GUI=OFF \
		-DLIPOTRAK_BUILD_TESTS=OFF -DLIPOTRAK_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR)
	for target in fuzz_day_file fuzz_personal_food_line fuzz_settings_text; do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target && \
		./$(FUZZ_DIR)/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus/$$target \
			fuzz/corpus/$$target || exit 1; \
	done

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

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
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(FUZZ_DIR)
