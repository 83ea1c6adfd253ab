#include "editor/okno/obciazenia/polacz_obciazenia.h"

#include <algorithm>
#include <memory>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/rozklad.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormPolaczObc::TFormPolaczObc(Edytor& e, const std::vector<std::string>& linie, std::vector<std::int32_t> schematy,
                               int wysokoscSzkicu)
    : TFormListaSchematow(linie, wysokoscSzkicu, "TFormPolaczObc", "Łączenie zmiennych"),
      schematy_(std::move(schematy)), e_(e) {
  SpeedButtonZamien.SetCaption("Zamiana");
  // "Połącz" and "?" between "Anuluj" and "OK"; "Połącz" keeps its place
  // while fewer than two lines are ticked.
  SpeedButtonPolacz.SetCaption("Połącz");
  SpeedButtonPolacz.SetVisible(false);
  SpeedButtonPomoc.SetCaption("?");
  ui::TSize lista{};
  const bool obciety = WymiarListy(5, CheckListBox.ItemHeight, 5, 45, wysokoscSzkicu, lista);
  OpiszListe(lista, {}, {ui::Fill(SpeedButtonPolacz), ui::Fill(SpeedButtonPomoc)});
  SetTop(obciety ? 50 : 100);
  PodlaczPorade(e_, SpeedButtonPomoc, ButtonOK, "Wybór z listy");
  SpeedButtonPolacz.OnClick = [this](ui::Component*) {
    Docelowy = 0;
    Dolaczone.clear();
    for (int i = 0; i < CheckListBox.Items().Count() && static_cast<std::size_t>(i) < schematy_.size(); ++i) {
      if (!CheckListBox.Checked(i)) continue;
      const std::int32_t s = schematy_[static_cast<std::size_t>(i)];
      if (Docelowy == 0) Docelowy = s;
      else if (s != Docelowy) Dolaczone.push_back(s);
    }
    SetModalResult(ui::mrOk);
  };
}

void TFormPolaczObc::PoZmianie() {
  int zaznaczone = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) zaznaczone += CheckListBox.Checked(i) ? 1 : 0;
  SpeedButtonPolacz.SetVisible(zaznaczone >= 2);
}

void PolaczPolaObciazen(TFormDane& okno, Edytor& e) {
  StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  std::vector<std::string> linie;
  std::vector<std::int32_t> schematy;
  for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytPolaRozkladu) continue;
    if (o.Numer < 1 || static_cast<std::size_t>(o.Numer) > r.PolaElementow.size()) continue;
    const std::int32_t s = r.PolaElementow[static_cast<std::size_t>(o.Numer - 1)];
    if (s == 0) continue;
    schematy.push_back(s);
    linie.push_back((r.OpisNumerPola ? std::to_string(schematy.size()) + "/" : std::string()) + std::to_string(s) +
                    "." + std::to_string(r.Schemat));
  }
  if (schematy.empty()) {
    KomunikatEdytora(e, "INFORMACJA", "Wywołaj Pokaz rozłożone", "i odczytaj pola obciążeń", "OK");
    return;
  }
  if (!r.OpisNumerSchematu) {
    r.OpisNumerSchematu = true;
    okno.Przerysuj();
  }
  okno.KoniecTrybuEdycji(false, false);
  bool polacz = false, ok = false;
  std::int32_t C = 0;
  std::vector<std::int32_t> D;
  {
    TFormPolaczObc d(e, linie, schematy, okno.PaintBoxSzkic.Height());
    d.SetLeft(okno.PozycjaOkna.X);
    ok = d.ShowModal() == ui::mrOk;
    okno.PozycjaOkna = {d.Left(), d.Top()};
    C = d.Docelowy;
    D = d.Dolaczone;
    polacz = ok && C > 0;
  }
  if (polacz && !D.empty()) {
    obciazenia::PolaczSchematy(e, C, D, nullptr);
    // The fields are no longer those shown.
    r.PokazPolaRozkladu = r.PokazOdczytyZmienne = false;
    r.PolaElementow.clear();
    r.UzytePola.clear();
    UsunOpisyPol(e);
  } else if (ok) {
    // "OK" ends the display of the labels.
    r.PokazOdczytyZmienne = false;
    UsunOpisyPol(e);
  }
  okno.KoniecTrybuEdycji(true, true);
  okno.Przerysuj();
}

namespace {

const ui::FormRegistration kRejestracjaLaczeniaZmiennych{"Tobrin6", "TFormPolaczObc", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormPolaczObc>(e, std::vector<std::string>{"1/3.2", "2/4.2", "3/5.2"},
                                            std::vector<std::int32_t>{3, 4, 5}, 600);
  });
}};

}  // namespace

}  // namespace qd6::edytor
