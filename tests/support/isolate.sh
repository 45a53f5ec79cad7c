#!/bin/sh
# Runs one test process with its own temporary HOME and working folder, so the
# settings file and data folders of one test never reach another or the user's.
# With --gl the process gets an X server from xvfb-run when DISPLAY is not set;
# with --own-display too it always gets one of its own, so that no other test's
# window comes over the screen it grabs. A process on a server of its own has
# MIROVA_OWN_DISPLAY=1.
# A process started with --gl (or --gl-tries, for a test that makes its own X
# server) gets up to MIROVA_GL_TRIES tries (1 unless set; `make test` sets 3),
# each with a new HOME and working folder: under a loaded X server a process
# now and then cannot make any GL context, however long it retries, while the
# next process can. Only a try that fails is repeated. A test that passes only
# on a later try is not hidden: its name, the try and the first try's exit status
# go to stderr and, when MIROVA_RETRIED names a file (`make test` sets one), as
# a line appended to it, which the run's summary lists.
# With MIROVA_TEST_CPU_LOG naming a file, each try appends a line "<test> <wall>
# <user> <system>" (seconds, /usr/bin/time; a server of its own not counted) to it:
# the CPU a test costs, whatever else loads the machine.
gl=0
tries=1
if [ "$1" = "--gl" ]; then
  gl=1
  tries=${MIROVA_GL_TRIES:-1}
  shift
elif [ "$1" = "--gl-tries" ]; then
  tries=${MIROVA_GL_TRIES:-1}
  shift
fi
if [ "$1" = "--own-display" ]; then
  unset DISPLAY
  shift
fi

support=$(cd "$(dirname "$0")" && pwd)
timed() {
  if [ -n "${MIROVA_TEST_CPU_LOG:-}" ] && [ "$listing" = 0 ]; then
    /usr/bin/time -q -a -o "$MIROVA_TEST_CPU_LOG" -f "$name %e %U %S" "$@"
  else
    "$@"
  fi
}
# One try, in a new temporary HOME and working folder, in a subshell of its own
# so that nothing it sets reaches the next try.
run() (
  export HOME="$root/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache"
  export XDG_DOCUMENTS_DIR="$HOME/Documents"
  export XDG_RUNTIME_DIR="$root/runtime"
  export MIROVA_TEST_ROOT="$root"
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # Leaks of third-party libraries (Qt platform plugins) that tests cannot mend.
  # GCC 12's leak checker now and then records a bogus dynamic-TLS block (seen
  # after the GL driver's calls, and in widget processes that load Qt's image
  # plugins) and crashes on it at exit, so it does not track __tls_get_addr.
  lsan="suppressions=$support/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-$lsan}"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$root/work" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  cd "$root/work" || return 1

  listing=0
  for arg in "$@"; do
    case "$arg" in --gtest_list_tests) listing=1 ;; esac
  done

  if [ "$gl" = 1 ] && [ "$listing" = 0 ] && [ -z "${DISPLAY:-}" ]; then
    # The search for a free server starts at a number of this process's own,
    # so that tests started together do not race for the same one.
    export MIROVA_OWN_DISPLAY=1
    timed xvfb-run -a -n $((100 + $$ % 30000)) -s "-screen 0 1280x1024x24 -noreset" "$@"
  else
    timed "$@"
  fi
)

# The test's name: its GoogleTest filter, else the program.
name=
for arg in "$@"; do
  case "$arg" in --gtest_filter=*) name=${arg#--gtest_filter=} ;; esac
done
[ -n "$name" ] || name=$(basename "$1")

try=1
first=
while :; do
  root=$(mktemp -d "${TMPDIR:-/tmp}/mirova-test.XXXXXX") || exit 1
  trap 'rm -rf "$root"' EXIT
  # Stopped from outside (a timeout): no other try.
  trap 'rm -rf "$root"; exit 130' INT
  trap 'rm -rf "$root"; exit 143' TERM
  run "$@"
  status=$?
  rm -rf "$root"
  if [ "$status" -eq 0 ] && [ "$try" -gt 1 ]; then
    note="$name: passed only on try $try of $tries (try 1 exit $first)"
    echo "isolate.sh: $note" >&2
    if [ -n "${MIROVA_RETRIED:-}" ]; then
      echo "$note" >> "$MIROVA_RETRIED"
    fi
  fi
  if [ "$status" -eq 0 ] || [ "$try" -ge "$tries" ]; then
    exit "$status"
  fi
  [ -n "$first" ] || first=$status
  echo "isolate.sh: try $try of $tries failed (exit $status), trying again" >&2
  try=$((try + 1))
done
