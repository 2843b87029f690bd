# The two commands a newcomer needs: `make play` and `make test`. Both set up a fresh machine.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

.PHONY: play test build bootstrap bench install clean format

bootstrap:
	@./tools/bootstrap.sh

build: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@./tools/play.sh $(BUILD)/bin/holdline $(ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@python3 bench/report.py $(BUILD)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

# The game, its assets and its desktop files under PREFIX (stripped).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

clean:
	@rm -rf $(BUILD)
