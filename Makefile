# The two commands of the quick start, and a few more for developers.
#   make run   installs what is missing, builds the application and starts it
#   make test  installs what is missing, builds with the sanitizers and runs every test
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-test format format-check bench fuzz fuzz-ci soak-ci catalogue-check package package-check clean

deps:
	@scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build-release
	./build/release/bin/projector-planner

build-test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

test: deps format-check build-test
	ctest --preset test
	./build/test/bin/projector-catalogue-check data/xml/projector.xml
	@if [ "$${CI:-}" = "true" ]; then $(MAKE) --no-print-directory soak-ci fuzz-ci package-check; fi

format-check: deps
	scripts/check-format.sh

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks.sh

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# A bounded fuzzing run for CI: about a minute over all targets, failing on any crash, leak or
# sanitizer report.
fuzz-ci: fuzz
	scripts/run-fuzzers.sh 60

# A soak for CI: about a minute of random events through the driver on the sanitizer build, with a
# fresh seed every run (printed; SOAK_SEED=N repeats it).
soak-ci: build-test
	scripts/run-soak.sh 60

# The Debian package, from an optimised tree that builds only what the package installs.
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	rm -f build/package/projector-planner_*.deb
	cpack --preset package

# The package checked as CI checks it: lintian, the validators, and the unpacked planner run.
package-check: package build-test
	scripts/check-package.sh

clean:
	rm -rf build
