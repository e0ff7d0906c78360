# The web sites the program links to. Only the paths are fixed in the code;
# the base addresses are build configuration (scheme and host, no path).
set(TAMBERLO_PROGRAM_SITE "http://cv-tamberlo.example.org" CACHE STRING
    "Base address of the program's own site (help and download pages)")
set(TAMBERLO_MAKER_SITE "http://www.tamberlo-maker.example.com" CACHE STRING
    "Base address of the maker's main site (its root is the home page)")
set(TAMBERLO_HELP_SITE "http://help.tamberlo-maker.example.com" CACHE STRING
    "Base address of the maker's site of information pages")
set(TAMBERLO_REFER_FRIEND_PAGE "http://www.tamberlo-maker.example.com/refer-a-friend.html" CACHE STRING
    "Full address of the maker's refer-a-friend page")
set(TAMBERLO_CATALOGUE_PAGE "http://www.tamberlo-maker.example.com/programs.html" CACHE STRING
    "Full address of the maker's catalogue of programs")
