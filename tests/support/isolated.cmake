# The command that runs a test as no user's session (isolated.sh): with a home, XDG folders, a
# runtime and a temporary folder and a session bus of its own, in a folder of its own under the
# build's scratch/, removed when the test ends.
set(ZIFFERLO_ISOLATED ${CMAKE_CURRENT_LIST_DIR}/isolated.sh ${PROJECT_BINARY_DIR}/scratch)
