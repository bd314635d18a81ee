# Run by the build: fails if one of FILES includes a header from a folder of src/ that is not in ALLOWED.

cmake_minimum_required(VERSION 3.25)

foreach(file IN LISTS FILES)
    file(STRINGS ${file} lines REGEX "^ *# *include *(\".*/|<SDL|<GLES)")
    foreach(line IN LISTS lines)
        if(line MATCHES "<|\"platform/sdl/")
            set(layer platform/sdl)
        else()
            string(REGEX REPLACE "^[^\"]*\"([^/]*)/.*" "\\1" layer "${line}")
        endif()
        if(NOT layer IN_LIST ALLOWED OR line MATCHES "\\.\\./")
            list(JOIN ALLOWED ", " names)
            message(FATAL_ERROR "${file}: `${line}` reaches outside the layers that it may use: ${names}")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
