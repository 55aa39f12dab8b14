# Writes one program's manual page from its --help with help2man, compressed as Debian
# installs manual pages. Run with cmake -P and:
#   PROGRAM   the built executable        NAME      the command's name
#   SUMMARY   the one line after NAME     OUTPUT    the .1.gz to write
#   HELP2MAN, GZIP                        the tools
#   COMMANDS  ON for a program with subcommands: a section for each, from `NAME CMD --help`
#   SECTIONS  optional help2man include file of further sections (a window's keys)
#   SEE_ALSO  optional roff for the SEE ALSO section
#   SECTIONS  optional help2man include file of hand-written sections, for what --help does not
#             say (a window program's window)
# The programs are started by their bare name from their own folder, so that the "Usage:" line
# Qt prints names the command and not the build path, and on the offscreen platform, so that
# a window program answers --help on a build machine without a display.
cmake_minimum_required(VERSION 3.25)

get_filename_component(binDir "${PROGRAM}" DIRECTORY)
set(ENV{PATH} "${binDir}:$ENV{PATH}")
set(ENV{QT_QPA_PLATFORM} offscreen)

function(runProgram output)
    execute_process(COMMAND ${NAME} ${ARGN} OUTPUT_VARIABLE text ERROR_QUIET
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "'${NAME} ${ARGN}' failed (${status})")
    endif()
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

# help2man names the page after the first word of --version, which for the window programs is
# their display name ("Quillmere 2.0"); the page is named after the command instead.
runProgram(versionText --version)
string(REGEX MATCH "[^ \n]+\n?$" version "${versionText}")
string(STRIP "${version}" version)

function(help2manPage output)
    execute_process(
        COMMAND ${HELP2MAN} --no-info --section=1 "--name=${SUMMARY}"
                "--version-string=${NAME} ${version}" ${ARGN} ${NAME}
        OUTPUT_VARIABLE page RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "help2man failed for ${NAME} ${ARGN} (${status})")
    endif()
    set(${output} "${page}" PARENT_SCOPE)
endfunction()

function(escapeRoff output text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

# One command's section: its usage line, then help2man's rendering of its description,
# options and arguments, their headings one level down.
function(commandSection output command)
    runProgram(help ${command} --help)
    string(REGEX MATCH "^Usage: ${NAME} ${command} *([^\n]*)" usage "${help}")
    escapeRoff(arguments "${CMAKE_MATCH_1}")
    help2manPage(page "--help-option=${command} --help")
    string(FIND "${page}" ".SH DESCRIPTION\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "help2man wrote no description for '${NAME} ${command}'")
    endif()
    string(LENGTH ".SH DESCRIPTION\n" headingLength)
    math(EXPR start "${start} + ${headingLength}")
    string(SUBSTRING "${page}" ${start} -1 body)
    string(REPLACE ".SH OPTIONS" ".SS Options" body "${body}")
    string(REGEX REPLACE "(^|\n)\\.SH " "\\1.SS " body "${body}")
    string(TOUPPER "${NAME} ${command}" heading)
    set(${output} "[${heading}]\n.B ${NAME} ${command}\n${arguments}\n.PP\n${body}\n" PARENT_SCOPE)
endfunction()

set(include "")
if(COMMANDS)
    # The commands are the lines "  NAME CMD ..." that the program's own help lists.
    runProgram(help --help)
    string(REGEX MATCHALL "\n  ${NAME} [a-z-]+" listed "${help}")
    foreach(line IN LISTS listed)
        string(REGEX REPLACE "^\n  ${NAME} " "" command "${line}")
        commandSection(section ${command})
        string(APPEND include "${section}")
    endforeach()
    if(NOT listed)
        message(FATAL_ERROR "'${NAME} --help' lists no commands")
    endif()
endif()
if(SECTIONS)
    file(READ "${SECTIONS}" sections)
    string(APPEND include "${sections}")
endif()
if(SEE_ALSO)
    string(APPEND include "[SEE ALSO]\n${SEE_ALSO}\n")
endif()

get_filename_component(outputDir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${outputDir}")
string(REGEX REPLACE "\\.gz$" "" plain "${OUTPUT}")
set(includeArgs "")
if(include)
    file(WRITE "${plain}.include" "${include}")
    set(includeArgs --include=${plain}.include)
endif()
help2manPage(page ${includeArgs})
# help2man fills the program's list of commands into one paragraph; each keeps its own line.
string(FIND "${page}" ".SS \"Commands:\"\n.IP\n" start)
if(start GREATER_EQUAL 0)
    string(SUBSTRING "${page}" ${start} -1 rest)
    string(FIND "${rest}" "\n.PP\n" end)
    string(SUBSTRING "${rest}" 0 ${end} list)
    string(REPLACE "\n${NAME} " "\n.br\n${NAME} " lined "${list}")
    string(REPLACE "${list}" "${lined}" page "${page}")
endif()
file(WRITE "${plain}" "${page}")
# -n leaves the name and time out of the header, so that equal pages compress to equal bytes.
execute_process(COMMAND ${GZIP} -9nf "${plain}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed for ${plain}")
endif()
