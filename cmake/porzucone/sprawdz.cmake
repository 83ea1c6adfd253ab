# The compile-fail check of the statuses that must not be dropped, run as
# `cmake -DKOMPILATOR=<c++> -DZRODLA=<source dir> -DROBOCZY=<dir> -P sprawdz.cmake`.
# A caller that keeps every status must compile with -Werror=unused-result;
# a caller that drops any one of them must not, and for that reason alone.
set(wywolania
  "a.plik.Usun() == qd6::StanPliku::Ok"
  "qd6::CzytajRekordy(a.plik, a.bajty)"
  "qd6::CzytajPlik<&qd6::PlikiZadania::WEZ>(a.pliki, a.wezly)"
  "qd6::ZapiszTekstRejestru(\"SOFTWARE\\\\QD6\", \"A\", \"1\")"
  "qd6::ZapiszFlageRejestru(\"SOFTWARE\\\\QD6\", \"B\", true)"
  "qd6::platform::RemoveFile(\"a\")"
  "qd6::platform::RenameFile(\"a\", \"b\")"
  "qd6::platform::WriteFileAtomically(\"a\", std::string_view(\"x\"))"
  "qd6::ZapiszPlikTekstowy(\"a\", a.linie)"
  "qd6::DopiszAnalize(\"a\", a.linie)"
  "a.rejestr.OpenKey(\"SOFTWARE\", true)"
  "qd6::edytor::ZapisUdany(a.e, a.plik, qd6::StanPliku::Ok)"
  "qd6::edytor::OdczytUdany(a.e, a.plik, qd6::StanPliku::Ok)"
  "qd6::wyniki::ZapisUdany(a.w, a.plik, qd6::StanPliku::Ok)"
  "qd6::wyniki::UsunPlik(a.w, a.plik)"
  "qd6::wyniki::CzytajPlik(a.w, a.plik, a.bajty)")

function(kompiluj plik wynik wyjscie)
  execute_process(COMMAND ${KOMPILATOR} -std=c++20 -fsyntax-only -Werror=unused-result -I${ZRODLA} ${plik}
                  RESULT_VARIABLE kod OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${wynik} ${kod} PARENT_SCOPE)
  set(${wyjscie} "${out}" PARENT_SCOPE)
endfunction()

# The status of a call as kept: the first case compares, the others are
# truth values.
file(MAKE_DIRECTORY ${ROBOCZY})
set(naglowek "#include \"${ZRODLA}/cmake/porzucone/wywolania.h\"\nbool Wolania(porzucone::Argumenty& a) {\n  bool ok = true;\n")
set(wszystkie "${naglowek}")
foreach(w IN LISTS wywolania)
  string(APPEND wszystkie "  ok = (${w}) && ok;\n")
endforeach()
file(WRITE ${ROBOCZY}/zachowane.cpp "${wszystkie}  return ok;\n}\n")
kompiluj(${ROBOCZY}/zachowane.cpp kod out)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "A caller that keeps every status does not compile:\n${out}")
endif()

# Every status dropped, one a line: the build must fail, with an
# unused-result error on each of those lines.
set(porzucone "${naglowek}")
string(REGEX MATCHALL "\n" linie "${naglowek}")
list(LENGTH linie pierwsza)
math(EXPR pierwsza "${pierwsza} + 1")
foreach(w IN LISTS wywolania)
  # The first case drops the bare status, without the comparison.
  string(REPLACE " == qd6::StanPliku::Ok" "" w "${w}")
  string(APPEND porzucone "  ${w};\n")
endforeach()
file(WRITE ${ROBOCZY}/porzucone.cpp "${porzucone}  return ok;\n}\n")
kompiluj(${ROBOCZY}/porzucone.cpp kod out)
if(kod EQUAL 0)
  message(FATAL_ERROR "Dropped statuses compile")
endif()
set(nr ${pierwsza})
foreach(w IN LISTS wywolania)
  if(NOT out MATCHES "porzucone\\.cpp:${nr}:[0-9]+: error: [^\n]*unused-result")
    message(FATAL_ERROR "A dropped status compiles: ${w}\n${out}")
  endif()
  math(EXPR nr "${nr} + 1")
endforeach()
list(LENGTH wywolania n)
message(STATUS "${n} dropped statuses, none of them compiles")
