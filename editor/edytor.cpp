#include "editor/edytor.h"

#include "komunikaty/komunikat.h"

namespace qd6::edytor {

namespace {
std::unique_ptr<Edytor>& Wskaznik() {
  static std::unique_ptr<Edytor> stan = std::make_unique<Edytor>();
  return stan;
}
}  // namespace

Edytor& StanEdytora() { return *Wskaznik(); }

Edytor& NowyStanEdytora() {
  Wskaznik() = std::make_unique<Edytor>();
  return *Wskaznik();
}

void UstawZadanie(Edytor& e, const std::string& argument) {
  std::string folder, nazwa;
  RozbierzSciezkeZadania(argument, folder, nazwa);
  PrzypiszPlikiZadania(e.zadanie, folder, nazwa);
}

bool ZapiszNaglowekZadania(Edytor& e) {
  return qd6::ZapiszNaglowekZadania(e.zadanie.Pliki.OGL, e.zadanie.Naglowek) == StanPliku::Ok;
}

bool ZapiszNumeracjeList(Edytor& e, bool wlasna) {
  e.zadanie.Naglowek.ListaNumer = wlasna ? 1 : 0;
  TNaglowekZadania h{};
  if (qd6::CzytajNaglowekZadania(e.zadanie.Pliki.OGL, h) != StanPliku::Ok) return false;
  if (h.ListaNumer == e.zadanie.Naglowek.ListaNumer) return true;
  h.ListaNumer = e.zadanie.Naglowek.ListaNumer;
  return qd6::ZapiszNaglowekZadania(e.zadanie.Pliki.OGL, h) == StanPliku::Ok;
}


}  // namespace qd6::edytor

#include "common/obroty.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

bool CzytajNaglowekZadania(Edytor& e) {
  TNaglowekZadania h{};
  StanPliku s = qd6::CzytajNaglowekZadania(e.Pliki().OGL, h);
  // A view matrix that is no rotation (a damaged element) is damage of the
  // record: it would flatten the sketch or throw it out of any window.
  if (s == StanPliku::Ok && !MacierzWidokuPoprawna(h.MacierzWidoku)) s = StanPliku::Zniszczony;
  // The load cases are the records of .WAR (the editor never counts one that
  // did not reach it): a count beyond them would size the case lists.
  if (s == StanPliku::Ok && (h.LiczbaSchematow < 0 || h.LiczbaSchematow > e.Pliki().WAR.LiczbaRekordow())) {
    KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone", e.zadanie.Nazwa + ".WAR", "OK");
    return false;
  }
  if (s == StanPliku::Ok) {
    e.zadanie.Naglowek = h;
    return true;
  }
  if (s != StanPliku::Brak) KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone", "Trzeba go usunąć", "OK");
  return false;
}

}  // namespace qd6::edytor
