include_guard()
# The names that tie the program, its desktop entry, metainfo, icons and package together. The
# version is the project's own; the date is the day of its release.
set(ZIFFERLO_ID de.zifferlo.Zifferlo)
set(ZIFFERLO_ORGANIZATION_DOMAIN zifferlo.de)
set(ZIFFERLO_RELEASE_DATE 2026-12-18)
# Who the Windows program information and installer name as its maker.
set(ZIFFERLO_VENDOR Zifferlo)
# On Windows, the mutex a running Zifferlo holds in its session, which its installer looks for.
set(ZIFFERLO_RUNNING_MUTEX ${ZIFFERLO_ID}.running)
# "Copyright (c) YEAR HOLDER", as LICENSE has it, for the Windows and macOS program information.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines LIMIT_COUNT 3)
list(GET license_lines 2 ZIFFERLO_COPYRIGHT_NOTICE)
