// The window side of the CAD underlay.
#include "editor/okno/nowy/podklad_cad_okna.h"

#include <cmath>
#include <filesystem>

#include "komunikaty/komunikat.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/edycja/fragmenty.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/dialog_cad.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/obciazenia/bazy_typow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

bool ModelPrzestrzenny3D(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
}

}  // namespace

PodkladCADOkna::PodkladCADOkna(TFormDane& okno, Edytor& e)
    : PokazCAD(&okno.PopupMenuPokaz, "PokazCAD", "[A] Podkład CAD"),
      CalyCAD(&okno.PopupMenuPokaz, "CalyCAD", "Cały zarys CAD"),
      PokazWezlyCad(&okno.PopupMenuPokaz, "PokazWezlyCad", "Węzły CAD"),
      WymienCAD(&okno.PopupMenuOgolne, "WymienCAD", "Podkład CAD"),
      UsunCAD(&okno.PopupMenuOgolne, "UsunCAD", "Usuń podkład"),
      OpenDialogCAD(&okno, "OpenDialogCAD"),
      okno_(okno),
      e_(e) {
  PokazCAD.OnClick = [this](ui::Component*) { PokazCADClick(); };
  CalyCAD.OnClick = [this](ui::Component*) { CalyCADClick(); };
  PokazWezlyCad.OnClick = [this](ui::Component*) { PokazWezlyCadClick(); };
  WymienCAD.OnClick = [this](ui::Component*) { WymienCADClick(); };
  UsunCAD.OnClick = [this](ui::Component*) { UsunCADClick(); };
  PokazCAD.SetVisible(false);
  CalyCAD.SetVisible(false);
  PokazWezlyCad.SetVisible(false);
  OpenDialogCAD.Filter = kFiltrPlikowFormy;
}

void PodkladCADOkna::Zaznacz(bool pokaz, bool caly) {
  StanWidoku& w = e_.Widok;
  w.PokazCAD = pokaz;
  w.CalyZarysCAD = pokaz && caly;
  PokazCAD.SetChecked(w.PokazCAD);
  CalyCAD.SetChecked(w.CalyZarysCAD);
  UstawPozycjePodkladu();
}

void PodkladCADOkna::UstawPozycjePodkladu() {
  const StanWidoku& w = e_.Widok;
  const bool jest = !w.LinieCAD.empty();
  PokazCAD.SetVisible(jest);
  CalyCAD.SetVisible(jest);
  PokazWezlyCad.SetVisible(jest && w.PokazCAD);
  PokazWezlyCad.SetChecked(w.PokazWezlyCAD);
}

void PodkladCADOkna::PokazWezlyCadClick() {
  StanWidoku& w = e_.Widok;
  w.PokazWezlyCAD = !w.PokazWezlyCAD;
  PokazWezlyCad.SetChecked(w.PokazWezlyCAD);
  okno_.Przerysuj();
}

void PodkladCADOkna::PrzyOtwarciu() {
  if (!e_.Pliki().CAD.Istnieje()) return;
  const auto skala = e_.Widok.SkalaRysunku;
  if (!CzytajPodkladCAD(e_)) return;
  // Reading the lines alone: the view keeps its own scale.
  e_.Widok.SkalaRysunku = skala;
  Zaznacz(!ModelPrzestrzenny3D(e_.TypModelu()), false);
}

void PodkladCADOkna::UstawMenu(bool M, bool tylkoDoOdczytu) {
  WymienCAD.SetVisible(M && !tylkoDoOdczytu && e_.TypModelu() != TypModeluZadania::BelkaProsta);
  UsunCAD.SetVisible(WymienCAD.Visible() && e_.zadanie.Pliki.CAD.Istnieje());
  UstawPozycjePodkladu();
}

void PodkladCADOkna::PokazCADClick() {
  StanWidoku& w = e_.Widok;
  const TNaglowekZadania& h = e_.Naglowek();
  if (w.LinieCAD.empty() && !CzytajPodkladCAD(e_)) return;
  Zaznacz(!w.PokazCAD, w.CalyZarysCAD);
  if (w.PokazCAD && e_.TypModelu() == TypModeluZadania::Powloka && h.PlaszczyznaCAD >= 1 && h.PlaszczyznaCAD <= 3) {
    // A shell shows the nodes of the underlay's plane alone, within the
    // pick tolerance of its level.
    const double poziom = h.GlebokoscPlaszczyzny, tol = h.Odchylka;
    e_.WidoczneWezly.resize(e_.WspolrzedneWezlow.size(), 1);
    for (std::size_t i = 0; i < e_.WspolrzedneWezlow.size(); ++i) {
      const TWezel& p = e_.WspolrzedneWezlow[i];
      const double c = h.PlaszczyznaCAD == 1 ? p.x : h.PlaszczyznaCAD == 2 ? p.y : p.z;
      if (c < poziom - tol || c > poziom + tol) e_.WidoczneWezly[i] = 0;
    }
    e_.Edycja.StanFragmentu = 3;
    okno_.SpeedButtonFrag.GetFont().Color = ui::clPurple;
  }
  // The drawing laid at the model's place for the view as it stands.
  DopasujRysunek(e_, w.SrodekXc, w.SrodekYc, w.SrodekDu, w.SrodekDv);
  if (h.RzutPlaski != 0 || !w.PokazCAD) {
    okno_.Przerysuj();
    return;
  }
  const TypModeluZadania t = e_.TypModelu();
  PiszNaSzkicu(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e_.Rysunek.KolorFioletowy,
               ModelPrzestrzenny3D(t) ? " Pokaż model w rzucie na jedną z płaszczyzn głównych "
                                      : " Pokaż model w rzucie na XY ",
               okno_.PaintBoxSzkic.Height() / 2);
}

void PodkladCADOkna::CalyCADClick() {
  StanWidoku& w = e_.Widok;
  Zaznacz(w.PokazCAD, !w.CalyZarysCAD);
  w.Powiekszenie = 1.0;
  OdswiezSzkic(e_);
  okno_.Przerysuj();
}

void PodkladCADOkna::GrubaLiniaClick() {
  StanWidoku& w = e_.Widok;
  if (w.LinieCAD.empty()) return;
  w.GrubaLiniaCAD = !w.GrubaLiniaCAD;
  if (w.PokazCAD) okno_.Przerysuj();
}

bool PodkladCADOkna::ImportujIUmiesc(const std::string& plik, ZakresPodkladu& zakres) {
  return Importuj(plik, zakres, false) == UmieszczeniePodkladu::Przyjete;
}

UmieszczeniePodkladu PodkladCADOkna::Importuj(const std::string& plik, ZakresPodkladu& zakres, bool zFragmentem) {
  StanWidoku& w = e_.Widok;
  ZakresPodkladu z;
  // A drawing that cannot be read leaves the task's underlay as it was.
  if (!CzytajPlikDXF(e_, plik, false, z)) return UmieszczeniePodkladu::Odrzucone;
  w.PlikPodkladu = plik;
  // The new drawing alone fitted on the sketch.
  w.ZakresCAD = {z.xmin, z.xmax, z.ymin, z.ymax};
  w.LinieCAD.clear();
  w.ZakresWezlow = {};
  w.ZakresRzutu = {};
  ObliczRzutyWszystkichWezlow(e_);
  if (!CzytajPodkladCAD(e_)) return UmieszczeniePodkladu::Odrzucone;
  Zaznacz(true, true);
  DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, (z.xmax - z.xmin) / 2, (z.ymax - z.ymin) / 2);
  okno_.Przerysuj();
  return Umiesc(plik, zakres, zFragmentem, true);
}

bool PodkladCADOkna::UmiescWczytany(ZakresPodkladu& zakres) {
  if (e_.Widok.LinieCAD.empty() && !CzytajPodkladCAD(e_)) return false;
  return Umiesc(e_.Widok.PlikPodkladu, zakres, false, false) == UmieszczeniePodkladu::Przyjete;
}

UmieszczeniePodkladu PodkladCADOkna::Umiesc(const std::string& plik, ZakresPodkladu& zakres, bool zFragmentem,
                                            bool zAnuluj) {
  StanWidoku& w = e_.Widok;
  TFormCAD d(e_, plik, [this] { okno_.Przerysuj(); });
  d.SpeedButtonFrag.SetVisible(zFragmentem);
  d.SpeedButtonAnuluj.SetVisible(zAnuluj);
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (ok && d.Fragment) {
    mnoznikFragmentu_ = d.Mnoznik();
    return UmieszczeniePodkladu::Fragment;
  }
  if (!ok) {
    // The placement cancelled: the new drawing goes with its file.
    if (zAnuluj) Porzuc();
    return UmieszczeniePodkladu::Odrzucone;
  }
  const auto& c = w.ZakresCAD;
  zakres = {c[0], c[1], c[2], c[3]};
  // The placed lines in memory.
  if (!CzytajPodkladCAD(e_)) return UmieszczeniePodkladu::Odrzucone;
  return UmieszczeniePodkladu::Przyjete;
}

void PodkladCADOkna::RozpocznijFragment(std::function<void()> dalej) {
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz fragment podkładu", [this, dalej] {
    const StanEdycji& s = e_.Edycja;
    const bool wyciety = PrzytnijPodkladCAD(e_, {s.Lewy, s.Gorny, s.Prawy, s.Dolny}, mnoznikFragmentu_);
    okno_.SpeedButtonZakoncz.Click();
    if (!wyciety) return;
    Zaznacz(true, true);
    OdswiezSzkic(e_);
    okno_.Przerysuj();
    if (dalej) dalej();
  });
}

void PodkladCADOkna::Porzuc() {
  if (e_.Pliki().CAD.Istnieje() && e_.Pliki().CAD.Usun() != StanPliku::Ok)
    KomunikatEdytora(e_, KomunikatBlad, "Błąd zapisu pliku", e_.Pliki().CAD.Nazwa());
  UsunPodkladZPamieci(e_);
  Zaznacz(false, false);
  StanWidoku& w = e_.Widok;
  if (e_.LiczbaWezlow() > 0) {
    UstawWidocznoscWezlow(e_);
    DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
  }
}

void PodkladCADOkna::WymienCADClick() {
  TNaglowekZadania& h = e_.Naglowek();
  const TypModeluZadania t = e_.TypModelu();
  if (h.RzutPlaski == 0) {
    const char* plaszczyzna = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska
                                  ? "na płaszczyznę XZ"
                              : ModelPrzestrzenny3D(t) ? "na jedną z płaszczyzn głównych"
                                                       : "na płaszczyznę XY";
    KomunikatEdytora(e_, KomunikatUwaga, "Model musi być w rzucie", plaszczyzna, "OK");
    return;
  }
  if (SuflerWlaczony(e_)) Sufler(e_, "Nowy podkład CAD");
  if (e_.Pliki().CAD.Istnieje() &&
      !KomunikatEdytora(e_, KomunikatPytanie, "Wprowadzić nowy podkład CAD?", "", "Tak", "Nie"))
    return;
  OpenDialogCAD.InitialDir = std::filesystem::path(e_.zadanie.Sciezka("CAD")).parent_path().string();
  if (!OpenDialogCAD.Execute()) return;
  const std::uint8_t plaszczyzna = h.PlaszczyznaCAD;
  h.PlaszczyznaCAD = h.RzutPlaski;
  ZakresPodkladu z;
  if (ImportujIUmiesc(OpenDialogCAD.FileName, z)) {
    Zaznacz(true, false);
    if (FragmentPokazany(e_)) okno_.SpeedButtonFrag.GetFont().Color = ui::clPurple;
    ZapiszNaglowekZadania(e_);
    okno_.Zoom1_1.Click();  // 1:1
  } else if (e_.Pliki().CAD.Istnieje()) {
    // The drawing was not read: the old underlay stays in its plane.
    h.PlaszczyznaCAD = plaszczyzna;
  } else {
    ZapiszNaglowekZadania(e_);
  }
  okno_.Przerysuj();
}

void PodkladCADOkna::UsunCADClick() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć podkład CAD?", "", "Tak", "Nie")) return;
  Porzuc();
  ZapiszNaglowekZadania(e_);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
