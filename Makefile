# Marzelle Slots: `make run` and `make test` are all a fresh Debian 12 machine needs (as root).
JOBS    ?= $(shell nproc)
REL     := build/release
TEST    := build/test
FUZZ    := build/fuzz
TSAN    := build/tsan
CMAKE_GEN := -G Ninja -Wno-dev
# ccache shares objects between checkouts of the tree.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
export CCACHE_MAXSIZE ?= 30G

.PHONY: deps build test test-unit test-fuzz test-tsan bench run golden format clean

deps:
	@scripts/deps.sh

build: deps
	@cmake -S . -B $(REL) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(REL) -j $(JOBS)

# Every test, under AddressSanitizer and UndefinedBehaviorSanitizer, then the bounded fuzz runs
# and the thread-sanitizer group.
test: deps test-unit test-fuzz test-tsan

test-unit:
	@cmake -S . -B $(TEST) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARZELLE_SANITIZE=ON -DMARZELLE_BENCH=OFF >/dev/null
	@cmake --build $(TEST) -j $(JOBS)
	@cd $(TEST) && ctest -j $(JOBS) --output-on-failure --no-tests=error -LE 'fuzz|tsan'

test-fuzz:
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARZELLE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)
	@cd $(FUZZ) && ctest -j $(JOBS) --output-on-failure --no-tests=ignore -L fuzz

test-tsan:
	@cmake -S . -B $(TSAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARZELLE_TSAN=ON -DMARZELLE_BENCH=OFF >/dev/null
	@cmake --build $(TSAN) -j $(JOBS) --target marzelle_tsan_tests
	@cd $(TSAN) && TSAN_OPTIONS="suppressions=$(CURDIR)/scripts/tsan.supp" ctest -j $(JOBS) --output-on-failure --no-tests=ignore -L tsan

bench: build
	@for b in $$(find $(REL)/bench -maxdepth 3 -type f -name 'bench_*' -executable | sort); do echo "== $$b"; $$b; done

run: build
	@scripts/run.sh $(REL)

# Rewrites the reference pictures under tests/golden from what the screenshot tests draw now: only
# on purpose, after looking at the new pictures.
golden:
	@cmake -S . -B $(TEST) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARZELLE_SANITIZE=ON -DMARZELLE_BENCH=OFF >/dev/null
	@cmake --build $(TEST) -j $(JOBS) --target test_render_screens test_lobby_golden
	@cd $(TEST) && MARZELLE_UPDATE_GOLDEN=1 ctest --output-on-failure -L golden
	@git status --short tests/golden

format:
	@find src app tools tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
