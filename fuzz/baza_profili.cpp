// The section base of the program folder (PROFILE.DAT): the profiles of a
// family listed and one profile read with its parameters.
#include "fuzz/wspolne.h"
#include "sections/sekvio.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6::sekvio;
  const auto plik = qd6::fuzz::Folder() / "PROFILE.DAT";
  qd6::fuzz::ZapiszPlik(plik, {dane, rozmiar});
  NowyStanSekvio();
  Sekvio().PlikBazy = plik.string();
  Sekvio().ZakonczenieProgramu = [] {};
  const auto nazwy = NazwyProfili(Sekvio(), "I");
  TProfilBazy profil{};
  bool brak = true;
  Parametry P{};
  CzytajProfilBazy(Sekvio(), "I", nazwy.empty() ? std::string("IPE 100") : nazwy.front(), profil, brak, P);
  return 0;
}
