# Sourced by the run.sh tests: require_tools TOOL... returns when every tool
# is on PATH. Otherwise a developer's run skips (exit 77, which CTest reports
# as skipped), and a run where every tool must be there, in CI (CI=true) and
# under scripts/test (QUORVEL_REQUIRE_ALL=1), fails naming the tool.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        if [[ ${CI:-} == true || ${QUORVEL_REQUIRE_ALL:-} == 1 ]]; then
            echo "FAILED: $tool is not installed (scripts/install-deps --tests installs it);" \
                 "CI=true or QUORVEL_REQUIRE_ALL=1 needs every tool" >&2
            exit 1
        fi
        echo "SKIPPED: $tool is not installed (scripts/install-deps --tests installs it)"
        exit 77
    done
}
