#include "editor/okno/podpory/zmienny_uklad_okna.h"

#include "editor/okno/materialy/materialy_okna.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"

#include "editor/okno/podpory/dialog_zmiany_materialu.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/schematy.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/okno_listy_schematow.h"
#include "common/typ_modelu.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/podpory/zmienny_uklad.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kPodpisy[6] = {"oś X", "oś Y", "oś Z", "wokół X", "wokół Y", "wokół Z"};
const char* const kPodpowiedzi[6] = {"Podparcie w kierunku osi X", "Podparcie w kierunku osi Y",
                                     "Podparcie w kierunku osi Z", "Utwierdzenie wokół X",
                                     "Utwierdzenie wokół Y", "Utwierdzenie wokół Z"};

int Ile(const Skladowe& s) { return static_cast<int>(std::count(s.begin(), s.end(), true)); }

enum class WyborSchematow { Odmowa, Anulowany, Wybrane };

// "W wybranych schematach" of both dialogs: a task that has a layout of
// its own (.ZMP, or .ZMG for the subgrade) asks first, since the chosen
// cases replace it; then the case list opens 50 pixels right of and below
// the dialog. "Nie" to the question: nothing happens.
WyborSchematow WybierzSchematy(Edytor& e, const ui::Form& d, bool podloze, int wysokoscSzkicu,
                               std::vector<std::int32_t>& wybrane) {
  const PlikZadania& plik = podloze ? e.Pliki().ZMG : e.Pliki().ZMP;
  if (plik.Istnieje() &&
      !KomunikatEdytora(e, "PYTANIE",
                        podloze ? "Istniejący układ podłoża zostanie zamieniony"
                                : "Istniejący układ podpór zostanie zamieniony",
                        "Kontynuować?", "Tak", "Nie"))
    return WyborSchematow::Odmowa;
  TFormListaSchematow l(e, wysokoscSzkicu);
  l.SetLeft(d.Left() + 50);
  l.SetTop(d.Top() + 50);
  if (l.ShowModal() != ui::mrOk) return WyborSchematow::Anulowany;
  wybrane = l.WybraneSchematy;
  return WyborSchematow::Wybrane;
}

}  // namespace

TFormSkladUs::TFormSkladUs(Edytor& e, const Skladowe& pokazane, bool przywracanie, int wysokoscSzkicu)
    : Form("TFormSkladUs"), przywracanie_(przywracanie) {
  SetCaption(przywracanie ? "Przywracanie podpór" : "Zbędna podpora");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxSkladowe.SetCaption(" Składowe podporowe ");
  ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  for (int k = 0; k < 6; ++k) {
    pola[k]->SetCaption(kPodpisy[k]);
    pola[k]->SetHint(kPodpowiedzi[k]);
    pola[k]->SetVisible(pokazane[k]);
    pola[k]->SetChecked(pokazane[k]);
    pola[k]->OnClick = [this](ui::Component*) { KliknietoPole(); };
  }
  SpeedButtonW.SetCaption("Z");
  SpeedButtonW.SetHint("Wszystkie składowe");
  SpeedButtonW.OnClick = [this](ui::Component*) {
    ui::CheckBox* p[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
    for (ui::CheckBox* c : p)
      if (c->Visible()) c->SetChecked(true);
  };
  // Removing shows the case buttons while a box is checked (their row kept
  // for them); restoring has none.
  SpeedButtonJeden.SetCaption("W tym schemacie");
  SpeedButtonJeden.SetVisible(false);
  SpeedButtonJeden.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // The chosen cases take the change at once; cancelling the list releases
  // the button and the dialog stays.
  SpeedButtonWiele.SetCaption("W wybranych schematach");
  SpeedButtonWiele.SetVisible(false);
  SpeedButtonWiele.SetGroupIndex(1);
  SpeedButtonWiele.SetAllowAllUp(true);
  SpeedButtonWiele.OnClick = [this, &e, wysokoscSzkicu](ui::Component*) {
    SpeedButtonWiele.SetDown(true);
    switch (WybierzSchematy(e, *this, false, wysokoscSzkicu, WybraneSchematy)) {
      case WyborSchematow::Odmowa: return;
      case WyborSchematow::Anulowany: SpeedButtonWiele.SetDown(false); return;
      case WyborSchematow::Wybrane: SetModalResult(ui::mrOk); return;
    }
  };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, "Zmienny układ podpór");
  KlawiszeNaOK(e, ButtonOK, SpeedButtonHelp);
  const auto schematy = [przywracanie](ui::Control& c) {
    return przywracanie ? ui::Item(&c).Collapse() : ui::Item(&c).Fill();
  };
  ui::Describe(*this, {ui::Row{ui::Group(GroupBoxSkladowe, {ui::Grid(2, {&CheckBoxX, &CheckBoxXx, &CheckBoxY, &CheckBoxYy,
                                                                          &CheckBoxZ, &CheckBoxZz})}),
                               ui::Column{ui::Row{&SpeedButtonW, &SpeedButtonHelp}, ui::Fill(ButtonOK),
                                          ui::Fill(SpeedButtonAnuluj)}},
                       ui::Grid(2, {schematy(SpeedButtonJeden), schematy(SpeedButtonWiele)})});
  if (!przywracanie) KliknietoPole();
}

void TFormSkladUs::KliknietoPole() {
  const Skladowe w = Wybrane();
  SpeedButtonJeden.SetVisible(!przywracanie_ && Ile(w) > 0);
  SpeedButtonWiele.SetVisible(SpeedButtonJeden.Visible());
  ButtonOK.SetFocus();
}

Skladowe TFormSkladUs::Wybrane() const {
  const ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  Skladowe s{};
  for (int k = 0; k < 6; ++k) s[k] = pola[k]->Visible() && pola[k]->Checked();
  return s;
}

TFormCoDalej::TFormCoDalej(Edytor& e, bool podloze, int wysokoscSzkicu) : Form("TFormCoDalej") {
  SetCaption("Co dalej?");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButton1.SetCaption("W tym schemacie");
  SpeedButton1.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButton2.SetCaption("W wybranych schematach");
  SpeedButton2.SetGroupIndex(1);
  SpeedButton2.SetAllowAllUp(true);
  SpeedButton2.OnClick = [this, &e, podloze, wysokoscSzkicu](ui::Component*) {
    SpeedButton2.SetFlat(false);
    SpeedButton2.SetDown(true);
    switch (WybierzSchematy(e, *this, podloze, wysokoscSzkicu, WybraneSchematy)) {
      case WyborSchematow::Odmowa: return;
      case WyborSchematow::Anulowany: SetModalResult(ui::mrAbort); return;
      case WyborSchematow::Wybrane: SetModalResult(ui::mrOk); return;
    }
  };
  ui::Describe(*this, {ui::Fill(SpeedButton1), ui::Fill(SpeedButton2)});
}

ZmiennyUkladOkna::ZmiennyUkladOkna(TFormDane& okno, Edytor& e)
    : PopupMenuPodpObc(&okno, "PopupMenuPodpObc"),
      PodpZbedne(&PopupMenuPodpObc, "PodpZbedne", "Usuń zbędne podpory"),
      PodpWroc(&PopupMenuPodpObc, "PodpWroc", "Przywróć podpory"),
      PodpAllObc(&PopupMenuPodpObc, "PodpAllObc", "Wszystkie podpory"),
      PodpAll(&PopupMenuPodpObc, "PodpAll", "Stały układ podpór"),
      PodlozeZbedne(&PopupMenuPodpObc, "PodlozeZbedne", "Usuń zbędne podłoże"),
      PodlozeWroc(&PopupMenuPodpObc, "PodlozeWroc", "Przywróć podłoże"),
      PodlozeAllObc(&PopupMenuPodpObc, "PodlozeAllObc", "Całe podłoże"),
      PodlozeAll(&PopupMenuPodpObc, "PodlozeAll", "Stały układ podłoża"),
      ZmianaMater(&PopupMenuPodpObc, "ZmianaMater", "Własności materiału"),
      ListaZmianMater(&PopupMenuPodpObc, "ListaZmianMater", "Lista zmian"),
      UsunZmianyMater(&PopupMenuPodpObc, "UsunZmianyMater", "Usuń zmiany"),
      ElemZbedne(&PopupMenuPodpObc, "ElemZbedne", "Usuń zbędne elementy"),
      ElemWroc(&PopupMenuPodpObc, "ElemWroc", "Przywróć elementy"),
      ElemAllObc(&PopupMenuPodpObc, "ElemAllObc", "Wszystkie elementy"),
      ElemAll(&PopupMenuPodpObc, "ElemAll", "Stała struktura modelu"),
      okno_(okno),
      e_(e) {
  ZmianaMater.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    // The case's note on the sketch follows what the dialog stored.
    if (PokazZmianyMaterialu(e_, okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y)) CzytajZmianeMaterialuSchematu(e_);
    okno_.KoniecTrybuEdycji(true, true);
  };
  ListaZmianMater.OnClick = [this](ui::Component*) {
    if (okno_.Materialy) okno_.Materialy->ListaZmiennosci.OnClick(&okno_.Materialy->ListaZmiennosci);
  };
  UsunZmianyMater.OnClick = [this](ui::Component*) {
    if (okno_.Materialy) okno_.Materialy->UsunZmiennosci.OnClick(&okno_.Materialy->UsunZmiennosci);
  };
  PopupMenuPodpObc.OnPopup = [this](ui::Component*) { MenuZmiennegoUkladu(); };
  PodpZbedne.OnClick = [this](ui::Component*) { UsunZbednePodpory(); };
  PodpWroc.OnClick = [this](ui::Component*) { PrzywrocPodpory(); };
  PodpAllObc.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat > 0 && WszystkiePodporySchematu(e_)) okno_.Przerysuj();
  };
  PodpAll.OnClick = [this](ui::Component*) {
    if (StalyUkladPodpor(e_)) okno_.Przerysuj();
  };
  PodlozeZbedne.OnClick = [this](ui::Component*) { UsunZbednePodloze(); };
  PodlozeWroc.OnClick = [this](ui::Component*) { PrzywrocPodloze(); };
  PodlozeAllObc.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat > 0 && PrzywrocPodlozeSchematu(e_)) okno_.Przerysuj();
  };
  ElemZbedne.OnClick = [this](ui::Component*) { UsunZbedneElementy(); };
  ElemWroc.OnClick = [this](ui::Component*) { PrzywrocElementy(); };
  ElemAllObc.OnClick = [this](ui::Component*) {
    if (e_.AktualnySchemat > 0) PrzywrocWszystkieElementy(e_);
    okno_.Przerysuj();
  };
  // The sketch is drawn again whatever the answer.
  ElemAll.OnClick = [this](ui::Component*) {
    StalaStrukturaModelu(e_);
    okno_.Przerysuj();
  };
  PodlozeAll.OnClick = [this](ui::Component*) {
    UsunZmiennyUkladPodloza(e_);
    okno_.Przerysuj();
  };
  // "Zakończ" writes the case's changes before the pick ends.
  auto poprzedni = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this, poprzedni](ui::Component* c) {
    Zakoncz();
    if (poprzedni) poprzedni(c);
  };
}

void ZmiennyUkladOkna::MenuZmiennegoUkladu() {
  PokazPorade(e_, 1, "Zmienny układ podpór");
  const PlikiZadania& p = e_.Pliki();
  const bool wiele = e_.Naglowek().LiczbaSchematow > 1;
  PodpZbedne.SetVisible(!e_.PodporyWezlow.empty() && wiele);
  PodpWroc.SetVisible(!e_.Obciazenia.ZmianyPodporSchematu.empty() && wiele);
  PodpAllObc.SetVisible(PodpWroc.Visible());
  PodpAll.SetVisible(p.ZMP.Istnieje());
  PodlozeZbedne.SetVisible(p.EGR.Istnieje() && wiele);
  PodlozeWroc.SetVisible(!e_.Obciazenia.ZmienionePodloze.empty() && wiele);
  PodlozeAllObc.SetVisible(PodlozeWroc.Visible());
  PodlozeAll.SetVisible(p.ZMG.Istnieje());
  ZmianaMater.SetVisible(e_.LiczbaMaterialow > 0 || p.MAT.Istnieje());
  ListaZmianMater.SetVisible(p.ZMM.Istnieje() && okno_.Materialy);
  UsunZmianyMater.SetVisible(ListaZmianMater.Visible());
  ElemZbedne.SetVisible(wiele);
  auto ktorys = [](const std::vector<std::uint8_t>& f) { return std::find(f.begin(), f.end(), 1) != f.end(); };
  ElemWroc.SetVisible(wiele && (ktorys(e_.Obciazenia.ZmienionePrety) || ktorys(e_.Obciazenia.ZmienionePlaskie)));
  ElemAllObc.SetVisible(ElemWroc.Visible());
  ElemAll.SetVisible(p.ZMB.Istnieje() || p.ZME.Istnieje());
}

void ZmiennyUkladOkna::ElementyDoWyboru(bool usuniete) {
  const std::vector<std::uint8_t>& zp = e_.Obciazenia.ZmienionePrety;
  const std::vector<std::uint8_t>& zl = e_.Obciazenia.ZmienionePlaskie;
  auto wyl = [](const std::vector<std::uint8_t>& f, std::size_t k) { return k < f.size() && f[k] != 0; };
  e_.DoWyboruPrety.assign(e_.ElementyPretowe.size(), 0);
  for (std::size_t k = 0; k < e_.DoWyboruPrety.size(); ++k)
    e_.DoWyboruPrety[k] = usuniete ? wyl(zp, k) : (PretWidoczny(e_, static_cast<std::int32_t>(k + 1)) && !wyl(zp, k));
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t k = 0; k < e_.DoWyboruPlaskie.size(); ++k)
    e_.DoWyboruPlaskie[k] =
        usuniete ? wyl(zl, k) : (ElementPlaskiWidoczny(e_, static_cast<std::int32_t>(k + 1)) && !wyl(zl, k));
}

void ZmiennyUkladOkna::UsunZbedneElementy() {
  if (e_.AktualnySchemat < 1) return;
  tryb_ = Tryb::Elementy;
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz zbędne elementy", [this] {
    // The bars the pick took and the plane elements whose centres it
    // framed; an element already left out is not taken again.
    const std::vector<std::uint8_t>& zl = e_.Obciazenia.ZmienionePlaskie;
    std::vector<std::int32_t> plaskie;
    for (std::int32_t n : EdycjaOkna::WybranePlaskie(e_))
      if (static_cast<std::size_t>(n) > zl.size() || !zl[n - 1]) plaskie.push_back(n);
    OznaczElementySchematu(e_, e_.ZbiorWyboru, plaskie, true);
    ElementyDoWyboru(false);
    okno_.Przerysuj();
  });
  ElementyDoWyboru(false);
}

void ZmiennyUkladOkna::PrzywrocElementy() {
  if (e_.AktualnySchemat < 1) return;
  tryb_ = Tryb::Elementy;
  // Bars come back in bar models and in shells shown as bars only
  // ("tylko Pręty"), plane elements in the others.
  const TypModeluZadania typ = TypModelu(e_.Naglowek());
  const bool prety = ModelPretowy(typ) || (typ == TypModeluZadania::Powloka && e_.Rysunek.TylkoBelki);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz potrzebne elementy", [this, prety] {
    std::vector<std::int32_t> plaskie;
    const std::vector<std::uint8_t>& zl = e_.Obciazenia.ZmienionePlaskie;
    if (!prety) {
      // A removed element is not shown: its centre is framed by the pick.
      const StanEdycji& s = e_.Edycja;
      const auto& srodki = e_.Widok.PunktySrodkowPlaskich;
      for (std::size_t k = 0; k < zl.size() && k < srodki.size(); ++k)
        if (zl[k] && s.Lewy <= srodki[k].X && srodki[k].X <= s.Prawy && s.Gorny <= srodki[k].Y && srodki[k].Y <= s.Dolny)
          plaskie.push_back(static_cast<std::int32_t>(k + 1));
    }
    OznaczElementySchematu(e_, prety ? e_.ZbiorWyboru : std::vector<std::int32_t>{}, plaskie, false);
    ElementyDoWyboru(true);
    okno_.Przerysuj();
  });
  ElementyDoWyboru(true);
}

void ZmiennyUkladOkna::Pokaz(ui::Form& d) {
  d.SetLeft(okno_.PozycjaOkna.X);
  d.SetTop(okno_.PozycjaOkna.Y);
}

bool ZmiennyUkladOkna::DoWybranychSchematow(bool podloze,
                                             const std::function<void(const std::vector<std::int32_t>&)>& usun,
                                             std::vector<std::int32_t> wybrane) {
  // Cases chosen already in "Zbędna podpora" need no second question.
  if (wybrane.empty()) {
    TFormCoDalej c(e_, podloze, okno_.PaintBoxSzkic.Height());
    Pokaz(c);
    c.ShowModal();
    wybrane = c.WybraneSchematy;
  }
  if (wybrane.empty()) return false;
  // The file is written for the chosen cases; nothing is left for
  // "Zakończ" to write.
  tryb_ = Tryb::Brak;
  usun(wybrane);
  KoniecWyboru(*this);
  return true;
}

void ZmiennyUkladOkna::UsunZbednePodpory() {
  if (e_.AktualnySchemat < 1 || e_.PodporyWezlow.empty()) return;
  UtworzZmianyPodpor(e_);
  tryb_ = Tryb::Podpory;
  okno_.UstawIkonyPodpor(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz zbędne podpory", [this] {
    const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
    const Skladowe unia = SkladowePodporWezlow(e_, wezly);
    if (Ile(unia) == 0) return;
    Skladowe usun = unia;
    std::vector<std::int32_t> schematy;
    if (PytacOSkladoweZbedne(e_, unia)) {
      TFormSkladUs d(e_, unia, false, okno_.PaintBoxSzkic.Height());
      Pokaz(d);
      if (d.ShowModal() != ui::mrOk) {
        KoniecWyboru(*this);
        return;
      }
      usun = d.Wybrane();
      schematy = d.WybraneSchematy;
    }
    if (DoWybranychSchematow(
            false,
            [&](const std::vector<std::int32_t>& wybrane) { UsunZbedneWezlom(e_, wezly, usun, wybrane); },
            schematy))
      return;
    UsunZbedneWezlom(e_, wezly, usun, {});
    okno_.Przerysuj();
  });
  std::vector<std::uint8_t>& w = e_.Edycja.WezelDoWyboru;
  w.assign(e_.WidoczneWezly.size(), 0);
  for (const TPodpora& p : e_.PodporyWezlow)
    if (p.Wezel >= 1 && static_cast<std::size_t>(p.Wezel) <= w.size()) w[p.Wezel - 1] = 1;
}

void ZmiennyUkladOkna::PrzywrocPodpory() {
  if (e_.AktualnySchemat < 1 || e_.Obciazenia.ZmianyPodporSchematu.empty()) return;
  tryb_ = Tryb::Podpory;
  okno_.UstawIkonyPodpor(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz potrzebne podpory", [this] {
    const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
    const Skladowe usuniete = SkladoweUsuniete(e_, wezly);
    if (Ile(usuniete) == 0) return;
    Skladowe przywroc = usuniete;
    if (Ile(usuniete) > 1) {
      TFormSkladUs d(e_, usuniete, true, okno_.PaintBoxSzkic.Height());
      Pokaz(d);
      if (d.ShowModal() != ui::mrOk) {
        KoniecWyboru(*this);
        return;
      }
      przywroc = d.Wybrane();
    }
    PrzywrocPodporyWezlom(e_, wezly, przywroc);
    // A picked node is offered no more, whatever it still lacks.
    for (std::int32_t n : wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= e_.Edycja.WezelDoWyboru.size()) e_.Edycja.WezelDoWyboru[n - 1] = 0;
    okno_.Przerysuj();
  });
  std::vector<std::uint8_t>& w = e_.Edycja.WezelDoWyboru;
  w.assign(e_.WidoczneWezly.size(), 0);
  for (std::size_t n = 1; n <= w.size(); ++n) w[n - 1] = Ile(SkladoweUsuniete(e_, {static_cast<std::int32_t>(n)})) > 0;
}

void ZmiennyUkladOkna::WyborPodloza(bool usuwanie) {
  const bool plaskie = PodlozeSchematuNaPlaskich(e_);
  // Removing: the elements on the subgrade that the case still bears;
  // restoring: those it has dropped.
  auto doWyboru = std::make_shared<std::vector<std::uint8_t>>(ElementyNaPodlozu(e_, plaskie));
  const std::vector<std::uint8_t>& usuniete = e_.Obciazenia.ZmienionePodloze;
  for (std::size_t k = 0; k < doWyboru->size(); ++k) {
    const bool bez = k < usuniete.size() && usuniete[k] != 0;
    (*doWyboru)[k] = usuwanie ? (*doWyboru)[k] && !bez : bez;
  }
  tryb_ = Tryb::Podloze;
  // The subgrade is shown; plane elements by hatching.
  e_.Rysunek.PodlozeNaSzkicu = true;
  if (okno_.Podpory) {
    OknoPodloza& podloze = okno_.Podpory->Podloze;
    podloze.PokazIkonyPodloza.SetChecked(true);
    if (plaskie) podloze.UstawPokazPodloza(4, false);
  }
  const char* prompt = usuwanie ? "Wybierz zbędne elementy podłoża" : "Wybierz potrzebne elementy";
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(prompt, [this, usuwanie, plaskie, doWyboru] {
    std::vector<std::int32_t> wybrane;
    for (std::int32_t n : plaskie ? EdycjaOkna::WybranePlaskie(e_) : e_.ZbiorWyboru)
      if (n >= 1 && static_cast<std::size_t>(n) <= doWyboru->size() && (*doWyboru)[n - 1]) wybrane.push_back(n);
    if (wybrane.empty()) return;
    if (usuwanie) {
      if (DoWybranychSchematow(true, [&](const std::vector<std::int32_t>& schematy) {
            UsunPodlozeWSchemacie(e_, wybrane, plaskie, schematy);
          }))
        return;
      UsunPodlozeWSchemacie(e_, wybrane, plaskie, {});
    } else {
      PrzywrocPodlozeWybranych(e_, wybrane);
    }
    std::vector<std::uint8_t>& oferta = plaskie ? e_.DoWyboruPlaskie : e_.DoWyboruPrety;
    for (std::int32_t n : wybrane) {
      (*doWyboru)[n - 1] = 0;
      if (static_cast<std::size_t>(n) <= oferta.size()) oferta[n - 1] = 0;
    }
    // The removal ends, and its case is written, when nothing is left.
    if (usuwanie && std::find(doWyboru->begin(), doWyboru->end(), 1) == doWyboru->end()) {
      KoniecWyboru(*this);
      return;
    }
    okno_.Przerysuj();
  });
  std::vector<std::uint8_t>& oferta = plaskie ? e_.DoWyboruPlaskie : e_.DoWyboruPrety;
  oferta.assign(doWyboru->begin(), doWyboru->end());
  okno_.Przerysuj();
}

void ZmiennyUkladOkna::UsunZbednePodloze() {
  if (e_.AktualnySchemat < 1 || !e_.Pliki().EGR.Istnieje()) return;
  WyborPodloza(true);
}

void ZmiennyUkladOkna::PrzywrocPodloze() {
  if (e_.AktualnySchemat < 1 || e_.Obciazenia.ZmienionePodloze.empty()) return;
  WyborPodloza(false);
}

void ZmiennyUkladOkna::KoniecWyboru(ZmiennyUkladOkna& self) {
  // "Zakończ" frees the pick's handler that calls this: only the argument
  // is used after.
  TFormDane& okno = self.okno_;
  okno.SpeedButtonZakoncz.Click();
  okno.Przerysuj();
}

void ZmiennyUkladOkna::Zakoncz() {
  const Tryb t = tryb_;
  tryb_ = Tryb::Brak;
  if (t == Tryb::Podpory) ZapiszZmianyPodpor(e_);
  if (t == Tryb::Podloze) ZapiszZmiennyUkladPodloza(e_);
  if (t == Tryb::Elementy) ZapiszZmiennaStrukture(e_);
}

namespace {

const ui::FormRegistration kRejestracjaZbednejPodpory{"Tobrin6", "TFormSkladUs/usuwanie", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormSkladUs>(e, Skladowe{true, true, true, true, true, true}, false, 600);
  });
}};
const ui::FormRegistration kRejestracjaPrzywracaniaPodpor{"Tobrin6", "TFormSkladUs/przywracanie", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormSkladUs>(e, Skladowe{true, true, false, false, false, true}, true, 600);
  });
}};
const ui::FormRegistration kRejestracjaCoDalej{"Tobrin6", "TFormCoDalej", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormCoDalej>(e, false, 600); });
}};

}  // namespace

}  // namespace qd6::edytor
