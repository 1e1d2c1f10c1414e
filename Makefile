BUILD ?= build
ASAN_BUILD ?= build-asan
SOFT_BUILD ?= build-soft
PACKAGE_BUILD ?= build-package
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Each stage of the suite's run, timed when STAGE_TIMES names a file.
TIMED = bash $(CURDIR)/scripts/timed.sh

.PHONY: all deps test-deps package-deps configure program build run test test-soft test-asan bench screenshots package install uninstall clean

all: build

deps:
	@bash scripts/install-deps.sh

test-deps:
	@$(TIMED) "packages" bash scripts/install-deps.sh --test

package-deps:
	@bash scripts/install-deps.sh --package

# The program alone needs only Qt: a new build tree leaves the tests out,
# and one that has them keeps them.
program: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTEISEKIBUN_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target teisekibun

configure: test-deps
	@$(TIMED) "configure" cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DTEISEKIBUN_TESTS=ON >/dev/null

build: configure
	@$(TIMED) "build" cmake --build $(BUILD) -j $(JOBS)

run: program
	$(BUILD)/app/teisekibun

# The suite, then the suites that compute with the software model of
# extended precision forced on, then the suite built with the sanitizers;
# the end-to-end tests start the program's normal build and run in the
# first pass only.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "suite" ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-soft
	@$(MAKE) --no-print-directory test-asan

test-soft: test-deps
	@$(TIMED) "soft configure" cmake -S . -B $(SOFT_BUILD) -DTEISEKIBUN_SOFT_EXTENDED=ON -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_BENCH=OFF >/dev/null
	@$(TIMED) "soft build" cmake --build $(SOFT_BUILD) -j $(JOBS) --target core_tests plot_tests app_tests
	cd $(SOFT_BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "soft suite" ctest --output-on-failure -j $(JOBS) -L '^(core|plot|app)$$'

test-asan: test-deps
	@$(TIMED) "sanitizer configure" cmake -S . -B $(ASAN_BUILD) -DTEISEKIBUN_SANITIZE=ON -DTEISEKIBUN_TESTS=ON >/dev/null
	@$(TIMED) "sanitizer build" cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "sanitizer suite" ctest --output-on-failure -j $(JOBS) -LE e2e

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

screenshots: build
	bash scripts/screenshots.sh $(BUILD)/app/teisekibun docs

# A tree of its own, built with Debian's hardening flags, for /usr.
package: package-deps
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_BUILD) -DTEISEKIBUN_TESTS=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target teisekibun
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null
	@cp $(PACKAGE_BUILD)/teisekibun_*.deb .
	@echo "made $$(cd $(PACKAGE_BUILD) && ls teisekibun_*.deb)"

install: program
	@bash scripts/install-prefix.sh $(BUILD) $(PREFIX)

uninstall:
	@bash scripts/uninstall-prefix.sh $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(SOFT_BUILD) $(PACKAGE_BUILD) teisekibun_*.deb
