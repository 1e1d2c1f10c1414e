BUILD ?= build
ASAN_BUILD ?= build-asan
SOFT_BUILD ?= build-soft
PACKAGE_BUILD ?= build-package
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Each stage of the suite's run, timed when STAGE_TIMES names a file.
TIMED = bash $(CURDIR)/scripts/timed.sh

.PHONY: all deps test-deps package-deps configure program build run test test-soft test-asan bench screenshots package install uninstall clean
.PHONY: windows-deps windows windows-zip test-windows
.PHONY: web-deps web site test-web web-suite bench-web kit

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
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "suite" ctest --output-on-failure -j $(JOBS) -LE windows
	@$(MAKE) --no-print-directory test-soft
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-windows
	@$(MAKE) --no-print-directory web-suite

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
	@$(MAKE) --no-print-directory bench-web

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

# The Windows program, cross-built with mingw-w64 into
# $(WINDOWS_BUILD)/teisekibun.exe: a new tree leaves the tests out, one
# that has them keeps them.
WINDOWS_CONFIGURE = cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTEISEKIBUN_PLATFORM=win32

windows-deps:
	@bash scripts/install-deps.sh --windows

windows: windows-deps
	@$(WINDOWS_CONFIGURE) $(if $(wildcard $(WINDOWS_BUILD)/CMakeCache.txt),,-DTEISEKIBUN_TESTS=OFF) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target teisekibun

windows-zip: windows
	@cmake --build $(WINDOWS_BUILD) --target windows_zip
	@cp $(WINDOWS_BUILD)/teisekibun-*-windows-x64.zip .
	@echo "made $$(cd $(WINDOWS_BUILD) && ls teisekibun-*-windows-x64.zip)"

# The Windows build's suites under Wine, and the program under Wine held
# against the normal build's pictures.
test-windows: build
	@$(TIMED) "windows configure" $(WINDOWS_CONFIGURE) -DTEISEKIBUN_TESTS=ON >/dev/null
	@$(TIMED) "windows build" cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@bash scripts/test-windows.sh $(WINDOWS_BUILD) $(BUILD)

install: program
	@bash scripts/install-prefix.sh $(BUILD) $(PREFIX)

uninstall:
	@bash scripts/uninstall-prefix.sh $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(SOFT_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD) teisekibun_*.deb teisekibun-*-windows-x64.zip teisekibun-*-kit.zip

# The browser: the program as one HTML file that works offline. A new tree
# leaves the tests out, and one that has them keeps them.
WEB_CMAKE = cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake

web-deps:
	@bash scripts/install-deps.sh --web

web: web-deps
	@$(WEB_CMAKE) $(if $(wildcard $(WEB_BUILD)/CMakeCache.txt),,-DTEISEKIBUN_TESTS=OFF) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target teisekibun
	@echo "made $(WEB_BUILD)/teisekibun.html ($$(stat -c %s $(WEB_BUILD)/teisekibun.html) bytes)"

# The page as a folder for any static web host, offline after one visit.
site: web
	@cmake --build $(WEB_BUILD) --target site
	@echo "made $(WEB_BUILD)/site: put the folder's files on a web server"

# The platform-free suites under node, and the page in headless Chromium
# held against the Linux build's pictures and numbers.
test-web: build
	@$(MAKE) --no-print-directory web-suite

web-suite:
	@$(TIMED) "web configure" $(WEB_CMAKE) -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_NATIVE_PROGRAM=$(CURDIR)/$(BUILD)/app/teisekibun >/dev/null
	@$(TIMED) "web build" cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && $(TIMED) "web suite" ctest --output-on-failure -j $(JOBS)

# The page's redraw and drag step against the Linux build's, and its start.
bench-web: build
	@$(WEB_CMAKE) -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_NATIVE_PROGRAM=$(CURDIR)/$(BUILD)/app/teisekibun >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target teisekibun web_bench
	@/usr/bin/python3 bench/web/page_bench.py $(WEB_BUILD) $(BUILD)/bench/figure_bench

# The teacher's kit, teisekibun-<version>-kit.zip: the Windows program and
# the page beside the guide, the worksheets, the figures and the tables,
# which the native program makes.
kit: program windows-zip web
	@bash scripts/make-kit.sh $(BUILD)/app/teisekibun . --windows $(WINDOWS_BUILD)/packaging/windows/zip --page $(WEB_BUILD)/teisekibun.html
