# Run by CPack on its staging folder before it makes the package: removes from
# the programs the sections dh_strip removes, the compilers' identification
# (.comment) and the bare .note section, so that the programs are stripped as
# Debian's own are.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
if(NOT programs)
  message(FATAL_ERROR "strip_package: no programs below ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note "${program}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
