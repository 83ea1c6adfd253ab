#include "editor/okno/podpory/nastepny_typ.h"

#include "editor/edytor.h"

namespace qd6::edytor {

void PodlaczNastepnyTyp(ui::Form& f, ui::UpDown& strzalki, Edytor& e, bool& nastepny, const char* podpowiedz) {
  nastepny = false;
  strzalki.SetHint(podpowiedz);
  strzalki.SetVisible(e.Podpory.PrzegladanieTypow);
  strzalki.OnClick = [&f, &e, &nastepny](ui::Component*, ui::UDBtnType b) {
    const std::int32_t n = e.Podpory.LiczbaTypowPrzegladu;
    std::int32_t t = e.NumerTypuPodpory + (b == ui::btNext ? 1 : -1);
    if (t > n) t = 1;
    if (t < 1) t = n;
    e.NumerTypuPodpory = t;
    nastepny = true;
    f.SetModalResult(ui::mrOk);
  };
}

void KoniecPrzegladaniaPrzyOK(Edytor& e) {
  if (e.Podpory.PrzegladanieTypow) e.NumerTypuPodpory = -1;
}

void KoniecPrzegladaniaPrzyZamknieciu(Edytor& e, bool nastepny) {
  if (e.Podpory.PrzegladanieTypow && !nastepny) e.NumerTypuPodpory = -1;
}

}  // namespace qd6::edytor
