# The names that tie the program, its desktop entry, metainfo, icons and package together. The
# version is the project's own; the date is the day of its release.
set(ZIFFERLO_ID de.zifferlo.Zifferlo)
set(ZIFFERLO_ORGANIZATION_DOMAIN zifferlo.de)
set(ZIFFERLO_RELEASE_DATE 2026-12-18)
