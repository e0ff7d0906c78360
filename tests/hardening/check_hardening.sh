#!/usr/bin/env bash
# Checks a built executable for the hardening a Debian package is expected to carry:
#   check_hardening.sh <executable> <build type>
# PIE, full RELRO (read-only relocations bound at start), a non-executable stack, the strong
# stack protector, fortified C library calls (optimised builds) and control-flow protection.
set -uo pipefail
binary=$1
build_type=${2:-Release}
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }

failed=0
check() { # check <what> <command...>
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "PASS   : $what"; else echo "FAIL!  : $what"; failed=1; fi
}

header=$(readelf -hW "$binary")
dynamic=$(readelf -dW "$binary")
segments=$(readelf -lW "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
switches=$(readelf -p .GCC.command.line "$binary" 2>/dev/null)

check "position-independent executable" grep -q 'Type:.*DYN' <<<"$header"
check "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
check "RELRO segment" grep -q 'GNU_RELRO' <<<"$segments"
check "symbols bound at start (full RELRO)" grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
check "non-executable stack" grep -Eq 'GNU_STACK +(0x[0-9a-f]+ +){5}RW ' <<<"$segments"
check "stack protector in use" grep -q ' __stack_chk_fail' <<<"$symbols"
check "built with -fstack-protector-strong" grep -q -- '-fstack-protector-strong' <<<"$switches"
case $build_type in
    Release|RelWithDebInfo|MinSizeRel)
        check "fortified C library calls in use" grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$symbols" ;;
    *) echo "SKIP   : fortified calls (a $build_type build is not optimised)" ;;
esac
case $(uname -m) in
    x86_64|i?86) check "built with control-flow protection" grep -q -- '-fcf-protection' <<<"$switches" ;;
    aarch64) check "built with branch protection" grep -q -- '-mbranch-protection' <<<"$switches" ;;
esac
exit $failed
