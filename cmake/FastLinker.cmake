# The test programs each link the whole game with its debug information; LLVM's
# linker does that several times faster than the system's default one.
include_guard(GLOBAL)

find_program(ZANDREL_LLD ld.lld)
if(ZANDREL_LLD)
  add_link_options(-fuse-ld=lld)
endif()
