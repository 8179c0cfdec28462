# make play: install what is missing, build, start the game.
# make test: the same set-up, then every test (sanitizers on).
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: play test bench deps build fuzz clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DGH_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/bin/gravelhaul $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DGH_SANITIZE=ON -DGH_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	@bash scripts/run-fuzz.sh

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DGH_TESTS=OFF -DGH_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@bash scripts/run-bench.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) build-fuzz
