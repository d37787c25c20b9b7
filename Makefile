# Dotwise: `make run` sets up, builds and starts the program;
# `make test` sets up, builds and runs every test.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test setup build bench clean

run: build
	./$(BUILD)/dotwise

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

bench: build
	./$(BUILD)/bench/dotwise_bench

clean:
	rm -rf $(BUILD)
