# Dotwise: `make run` sets up, builds and starts the program;
# `make test` sets up, builds and runs every test; `make deb` builds the
# Debian package; `make uninstall` removes an install (PREFIX=... for another
# prefix than the build's).

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test setup build bench deb uninstall clean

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

deb: build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/dotwise_*.deb

uninstall:
	bash scripts/uninstall.sh $(BUILD) $(PREFIX)

clean:
	rm -rf $(BUILD)
