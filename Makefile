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
# Inside make test the builds take turns at a lower priority, beside the
# tests of the stages before them (TURNS, below); each build's own make
# gets its jobs from cmake, not from make test's.
NICE = $(if $(TURNS),nice -n 10)
CMAKE_BUILD = $(NICE) env -u MAKEFLAGS -u MFLAGS cmake --build

.PHONY: all deps test-deps suite-deps package-deps configure program build run test suite stress bench screenshots package install uninstall clean
.PHONY: soft-configure soft-build soft-suite test-soft asan-configure asan-build asan-suite test-asan
.PHONY: windows-deps windows windows-zip msi windows-configure windows-build windows-suite test-windows
.PHONY: web-deps web site web-configure web-build web-suite test-web bench-web kit

all: build

deps:
	@bash scripts/install-deps.sh

test-deps:
	@$(TIMED) "packages" bash scripts/install-deps.sh --test

suite-deps:
	@bash scripts/install-deps.sh --suites

package-deps:
	@bash scripts/install-deps.sh --package

# The program alone needs only Qt: a new build tree leaves the tests out,
# and one that has them keeps them.
program: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTEISEKIBUN_TESTS=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target teisekibun

configure: test-deps
	@$(TIMED) "configure" $(NICE) cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_BENCH=ON >/dev/null

build: configure
	@$(TIMED) "build" $(CMAKE_BUILD) $(BUILD) -j $(JOBS)

run: program
	$(BUILD)/start/teisekibun

# Every stage: the suite (the end-to-end tests start the program's normal
# build and run here only), the suites that compute with the software
# model of extended precision forced on, the suite built with the
# sanitizers, the Windows build under Wine and the browser build under node
# and in the browsers. The builds take turns at all the cores, at a lower
# priority, and each stage's tests run as soon as its build is done,
# beside the builds that follow: the tests wait much of their time on X
# servers, Wine and browsers, whose time the build then takes. Each
# stage's output is shown whole when the stage ends; a failed stage leaves
# the others running, and make test fails.
test:
	@$(MAKE) --no-print-directory -k -j 8 --output-sync=target TURNS=1 suite web-suite windows-suite asan-suite soft-suite

# The order of the builds: the page's tests and the Windows stage wait the
# most, and start first; the soft pass's suite is the shortest, and ends.
# Every tree is configured first, side by side: each configure is one
# process that mostly waits on the compilers' checks.
ifdef TURNS
build: | soft-configure asan-configure windows-configure web-configure
web-build: | build
windows-build: | web-build
asan-build: | windows-build
soft-build: | asan-build
# One ctest at a time in the normal build.
windows-suite: | suite
endif

suite: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "suite" ctest --output-on-failure -j $(JOBS) -LE windows

# The event streams at their full length, which the suite runs shorter:
# 100 000 events in the window, 25 000 under the sanitizers, 3000 in the
# page.
stress: build asan-build web-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen TEISEKIBUN_EVENTS=100000 ctest --output-on-failure -R EventStreamRun
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen TEISEKIBUN_EVENTS=25000 ctest --output-on-failure -R EventStreamRun
	cd $(WEB_BUILD) && TEISEKIBUN_EVENTS=3000 ctest --output-on-failure -R web_page_stream

# One folder's suite alone, built with what it needs: make suite-graphics,
# suite-app, ...; folders joined by + together: make suite-app+cli+hardening.
# A new build tree leaves the benchmarks out, and one that has them keeps
# them.
suite-%: suite-deps
	@cmake -S . -B $(BUILD) -DTEISEKIBUN_TESTS=ON $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTEISEKIBUN_BENCH=OFF) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(addsuffix _tests,$(subst +, ,$*))
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L '^($(subst +,|,$*))$$'

test-soft: soft-suite

# The soft pass checks numbers, not a debugger's view: line tables alone.
soft-configure: test-deps
	@$(TIMED) "soft configure" $(NICE) cmake -S . -B $(SOFT_BUILD) -DTEISEKIBUN_SOFT_EXTENDED=ON -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_BENCH=OFF \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null

soft-build: soft-configure
	@$(TIMED) "soft build" $(CMAKE_BUILD) $(SOFT_BUILD) -j $(JOBS) --target core_tests plot_tests app_tests

soft-suite: soft-build
	cd $(SOFT_BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "soft suite" ctest --output-on-failure -j $(JOBS) -L '^(core|plot|app)$$'

test-asan: asan-suite

asan-configure: test-deps
	@$(TIMED) "sanitizer configure" $(NICE) cmake -S . -B $(ASAN_BUILD) -DTEISEKIBUN_SANITIZE=ON -DTEISEKIBUN_TESTS=ON >/dev/null

asan-build: asan-configure
	@$(TIMED) "sanitizer build" $(CMAKE_BUILD) $(ASAN_BUILD) -j $(JOBS)

asan-suite: asan-build
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(TIMED) "sanitizer suite" ctest --output-on-failure -j $(JOBS) -LE e2e

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done
	@$(MAKE) --no-print-directory bench-web

screenshots: build
	bash scripts/screenshots.sh $(BUILD)/start/teisekibun docs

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

# The installer for the PCs that IT staff manage: the zip's exe, per
# machine, with a Start-menu shortcut and a major upgrade.
msi: windows
	@cmake --build $(WINDOWS_BUILD) --target windows_msi
	@cp $(WINDOWS_BUILD)/teisekibun-*-x64.msi .
	@echo "made $$(cd $(WINDOWS_BUILD) && ls teisekibun-*-x64.msi)"

# The Windows build's suites under Wine, and the program under Wine held
# against the normal build's pictures.
test-windows: windows-suite

windows-configure: test-deps
	@$(TIMED) "windows configure" $(NICE) $(WINDOWS_CONFIGURE) -DTEISEKIBUN_TESTS=ON >/dev/null

windows-build: windows-configure
	@$(TIMED) "windows build" $(CMAKE_BUILD) $(WINDOWS_BUILD) -j $(JOBS)

windows-suite: windows-build build
	@bash scripts/test-windows.sh $(WINDOWS_BUILD) $(BUILD)

install: program
	@bash scripts/install-prefix.sh $(BUILD) $(PREFIX)

uninstall:
	@bash scripts/uninstall-prefix.sh $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(SOFT_BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD) $(WEB_BUILD) teisekibun_*.deb teisekibun-*-windows-x64.zip teisekibun-*-x64.msi teisekibun-*-kit.zip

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
test-web: web-suite

web-configure: test-deps
	@$(TIMED) "web configure" $(NICE) $(WEB_CMAKE) -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_NATIVE_PROGRAM=$(CURDIR)/$(BUILD)/start/teisekibun >/dev/null

web-build: web-configure
	@$(TIMED) "web build" $(CMAKE_BUILD) $(WEB_BUILD) -j $(JOBS)

web-suite: web-build build
	cd $(WEB_BUILD) && $(TIMED) "web suite" ctest --output-on-failure -j $(JOBS)

# The page's redraw and drag step against the Linux build's, and its start.
bench-web: build
	@$(WEB_CMAKE) -DTEISEKIBUN_TESTS=ON -DTEISEKIBUN_NATIVE_PROGRAM=$(CURDIR)/$(BUILD)/start/teisekibun >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target teisekibun web_bench
	@/usr/bin/python3 bench/web/page_bench.py $(WEB_BUILD) $(BUILD)/bench/figure_bench

# The teacher's kit, teisekibun-<version>-kit.zip: the Windows program, its
# installer and the page beside the guide, the worksheets, the figures and
# the tables, which the native program makes. ADDRESS=https://… gives the
# site's address to the IT staff's settings in place of a stand-in.
# The version is the program's, read once it is built.
KIT_VERSION = $(shell $(BUILD)/start/teisekibun --version | awk '{print $$2}')
kit: program windows-zip msi site
	@bash scripts/make-kit.sh $(BUILD)/start/teisekibun . --windows $(WINDOWS_BUILD)/packaging/windows/zip \
	  --msi $(WINDOWS_BUILD)/teisekibun-$(KIT_VERSION)-x64.msi --page $(WEB_BUILD)/teisekibun.html --site $(WEB_BUILD)/site \
	  $(if $(ADDRESS),--address $(ADDRESS))
