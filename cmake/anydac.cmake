# The connection definitions beside the executable are written only when there are
# none: a file a user set up (a server, another database) survives every
# re-configure. ANYDAC_ORIGEM and ANYDAC_DESTINO name the two files.
if(NOT EXISTS "${ANYDAC_DESTINO}")
  file(COPY_FILE "${ANYDAC_ORIGEM}" "${ANYDAC_DESTINO}")
endif()
