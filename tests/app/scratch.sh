# shellcheck shell=bash
# Sourced by the tests of the command line: scratch_in DIR makes DIR afresh, in the build tree,
# and points TMPDIR, HOME and the XDG folders into it, so that nothing the test or the program
# writes lands elsewhere.
scratch_in() {
  rm -rf "$1"
  mkdir -p "$1"/{tmp,home,config,cache,data,state,runtime}
  chmod 700 "$1/runtime"
  export TMPDIR=$1/tmp HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache
  export XDG_DATA_HOME=$1/data XDG_STATE_HOME=$1/state XDG_RUNTIME_DIR=$1/runtime
}
