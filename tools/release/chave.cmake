# The release public key built into the launcher (VH_CHAVE_RELEASES, standard base64 of the 32
# raw Ed25519 bytes). When none is given, a throwaway key pair is made once under the build
# folder, so a development build can sign and check its own releases end to end.
set(VH_CHAVE_RELEASES "" CACHE STRING "Release public key (base64 Ed25519); empty: a development key under the build folder")
set(VH_CHAVE_DEV_PRIVADA ${CMAKE_BINARY_DIR}/release-chave/release.pem)

if(VH_CHAVE_RELEASES STREQUAL "")
  find_program(VH_OPENSSL openssl REQUIRED)
  if(NOT EXISTS ${VH_CHAVE_DEV_PRIVADA})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/release-chave)
    # umask first: the private key is never readable by others, not even for a moment.
    execute_process(
      COMMAND sh -c "umask 077 && \"$0\" genpkey -algorithm ed25519 -out \"$1\"" ${VH_OPENSSL} ${VH_CHAVE_DEV_PRIVADA}
      RESULT_VARIABLE vh_rc)
    if(NOT vh_rc EQUAL 0)
      message(FATAL_ERROR "could not make the development release key")
    endif()
  endif()
  # The raw key is the last 32 bytes of the SubjectPublicKeyInfo.
  execute_process(
    COMMAND sh -c "\"$0\" pkey -in \"$1\" -pubout -outform DER | tail -c 32 | \"$0\" base64 -A" ${VH_OPENSSL} ${VH_CHAVE_DEV_PRIVADA}
    OUTPUT_VARIABLE vh_chave_efetiva
    RESULT_VARIABLE vh_rc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT vh_rc EQUAL 0 OR vh_chave_efetiva STREQUAL "")
    message(FATAL_ERROR "could not read the development release key ${VH_CHAVE_DEV_PRIVADA}")
  endif()
  set(VH_CHAVE_RELEASES_EFETIVA "${vh_chave_efetiva}")
else()
  set(VH_CHAVE_RELEASES_EFETIVA "${VH_CHAVE_RELEASES}")
endif()
