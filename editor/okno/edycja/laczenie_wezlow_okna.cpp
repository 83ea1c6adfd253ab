#include "editor/okno/edycja/laczenie_wezlow_okna.h"

#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormRazemWez::TFormRazemWez(Edytor& e, WariantLaczenia wariant, bool wiele) : Form("TFormRazemWez") {
  SetCaption("Łączenie węzłów");
  SuflerPrzyOtwarciu(e, *this, "Węzły/Połącz");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  warianty_ = {&RadioButtonSrednie, &RadioButtonPrzeciecie, &RadioButtonNajwyzszy, &RadioButtonNajnizszy,
               &RadioButtonLewy,    &RadioButtonPrawy,      &RadioButtonWspolrzedne, &RadioButtonNumer,
               &RadioButtonSzukaj};
  const char* const podpisy[] = {"Średnie z wybranych", "Przecięcie krawędzi", "Do najwyższego",
                                 "Do najniższego",      "Do lewego",           "Do prawego",
                                 "Pytaj o współrzędne", "Pytaj o numer",       "Szukaj węzła"};
  for (std::size_t i = 0; i < warianty_.size(); ++i) {
    ui::RadioButton* r = warianty_[i];
    r->SetCaption(podpisy[i]);
    // "Szukaj węzła" alone takes a single node.
    r->SetEnabled(wiele || i == static_cast<std::size_t>(WariantLaczenia::SzukajWezla));
  }
  (wiele ? *warianty_[static_cast<std::size_t>(wariant)] : RadioButtonSzukaj).SetChecked(true);
  CheckBoxNiePytaj.SetCaption("Nie pytaj więcej");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // A click on a way chooses it at once.
  for (ui::RadioButton* r : warianty_) r->OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  std::vector<ui::Item> sposoby(warianty_.begin(), warianty_.end());
  ui::Describe(*this, {ui::Group(GroupBoxWarianty, ui::Column(sposoby)), &CheckBoxNiePytaj,
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
}

WariantLaczenia TFormRazemWez::Wariant() const {
  for (std::size_t i = 0; i < warianty_.size(); ++i)
    if (warianty_[i]->Checked()) return static_cast<WariantLaczenia>(i);
  return WariantLaczenia::Srednie;
}

TFormNumWezla::TFormNumWezla(Edytor& e, const std::vector<std::int32_t>& wezly) : Form("TFormNumWezla") {
  SetCaption("Wspólny węzeł");
  SuflerPrzyOtwarciu(e, *this, "Węzły/Wybierz numer");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const bool z = e.TypModelu() == TypModeluZadania::Rama3D || e.TypModelu() == TypModeluZadania::Powloka;
  auto liczba = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); };
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    const TWezel& w = e.WspolrzedneWezlow[wezly[i] - 1];
    std::string t = std::to_string(i + 1) + ".X=" + liczba(w.x) + ",Y=" + liczba(w.y);
    if (z) t += ",Z=" + liczba(w.z);
    ListBoxWezly.Items().Add(t);
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  auto ok = [this](ui::Component*) { SetModalResult(ListBoxWezly.ItemIndex() >= 0 ? ui::mrOk : ui::mrAbort); };
  ButtonOK.OnClick = ok;
  ListBoxWezly.OnDblClick = ok;
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ui::Describe(*this, {ui::Item(&ListBoxWezly).Chars(40).Lines(10).Fill(), ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
}

void EdycjaOkna::PolaczWybraneWezly(Edytor& e) {
  const std::vector<std::int32_t> wezly = WezlyDoPolaczenia(e);
  if (wezly.empty()) return;
  // The picked nodes stay marked while the join asks where they go; the
  // join done or given up, the marks go (the common node's pick of
  // "Szukaj węzła" keeps them until it is made).
  e.Edycja.WezlyLaczone = wezly;
  okno_.Przerysuj();
  struct Znaczniki {
    Edytor& e;
    bool zostaw = false;
    ~Znaczniki() {
      if (!zostaw) e.Edycja.WezlyLaczone.clear();
    }
  } znaczniki{e};
  if (PytajOWariantLaczenia) {
    TFormRazemWez d(e, WariantLaczeniaWezlow, wezly.size() > 1);
    if (!PokazDialog(d)) {
      okno_.KoniecTrybuEdycji(false, false);
      return;
    }
    okno_.KoniecTrybuEdycji(false, false);
    WariantLaczeniaWezlow = d.Wariant();
    PytajOWariantLaczenia = !d.CheckBoxNiePytaj.Checked();
    e.Naglowek().ModelZmieniony = 1;
  }
  const WariantLaczenia w = WariantLaczeniaWezlow;
  if (w == WariantLaczenia::SzukajWezla) {
    // The node they all go to is picked next; the join command comes back
    // after it.
    const std::vector<std::int32_t> lista = wezly;
    const std::string prompt = okno_.TekstPolecenia;
    RozpocznijWyborDlaPolecenia(prompt, [this, &e, lista, prompt] {
      if (e.ZbiorWyboru.empty()) return;
      const std::int32_t cel = e.ZbiorWyboru.front();
      std::vector<std::int32_t> wszystkie = lista;
      wszystkie.push_back(cel);
      const TWezel& c = e.WspolrzedneWezlow[cel - 1];
      e.Edycja.WezlyLaczone.clear();
      PolaczWezly(e, wszystkie, cel, {c.x, c.y, c.z});
      Rozpocznij(e, static_cast<int>(PolecenieEdycji::PolaczWezly), "Łączenie węzłów - wybierz węzły");
    }, false, false);
    PiszNaSzkicu(e, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), ui::clPurple, "Wybierz jeden węzeł",
                 okno_.PaintBoxSzkic.Height() / 2);
    znaczniki.zostaw = true;
    return;
  }
  if (wezly.size() < 2) return;
  if (WezlyJednegoElementu(e, wezly)) {
    KomunikatEdytora(e, "BŁĄD", "Węzły należą do jednego elementu", "", "OK");
    return;
  }
  TPunkt3 cel = SredniaWezlow(e, wezly);
  switch (w) {
    case WariantLaczenia::Srednie:
      break;
    case WariantLaczenia::Przeciecie:
      if (wezly.size() > 2 && !KomunikatEdytora(e, "PYTANIE", "Wybrano więcej niż dwa węzły", "Kontynuować?", "Tak", "Nie"))
        return;
      // Where the edges of the first two nodes' elements cross; nodes of
      // several elements join at their midpoint.
      if (PolaczPrzecieciemKrawedzi(e, wezly[0], wezly[1], cel)) return;
      break;
    case WariantLaczenia::DoNajwyzszego:
    case WariantLaczenia::DoNajnizszego:
    case WariantLaczenia::DoLewego:
    case WariantLaczenia::DoPrawego: {
      // By the sketch points (y downwards); the first picked wins a tie.
      const auto& pw = e.Widok.PunktyWezlow;
      std::int32_t najlepszy = wezly.front();
      auto klucz = [&pw, w](std::int32_t n) {
        const ui::TPoint p = pw[n - 1];
        return w == WariantLaczenia::DoNajwyzszego ? -p.Y
               : w == WariantLaczenia::DoNajnizszego ? p.Y
               : w == WariantLaczenia::DoLewego ? -p.X
                                                 : p.X;
      };
      for (std::int32_t n : wezly)
        if (static_cast<std::size_t>(n) <= pw.size() && klucz(n) > klucz(najlepszy)) najlepszy = n;
      const TWezel& c = e.WspolrzedneWezlow[najlepszy - 1];
      cel = {c.x, c.y, c.z};
      break;
    }
    case WariantLaczenia::Wspolrzedne: {
      TFormWspWezla d(e, cel.x, cel.y, cel.z, true);
      if (!PokazDialog(d)) {
        okno_.KoniecTrybuEdycji(false, false);
        return;
      }
      okno_.KoniecTrybuEdycji(false, false);
      cel = {d.X, d.Y, d.Z};
      break;
    }
    case WariantLaczenia::Numer: {
      TFormNumWezla d(e, wezly);
      if (!PokazDialog(d)) {
        okno_.KoniecTrybuEdycji(false, false);
        return;
      }
      okno_.KoniecTrybuEdycji(false, false);
      const TWezel& c = e.WspolrzedneWezlow[wezly[static_cast<std::size_t>(d.ListBoxWezly.ItemIndex())] - 1];
      cel = {c.x, c.y, c.z};
      break;
    }
    case WariantLaczenia::SzukajWezla:
      break;
  }
  PolaczWezly(e, wezly, wezly.front(), cel);
}

namespace {

// Three nodes of a space frame joined; the common node chosen of two.
const ui::FormRegistration kRejestracjaLaczeniaWezlow{"Tobrin6", "TFormRazemWez", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormRazemWez>(e, WariantLaczenia{}, true); });
}};
const ui::FormRegistration kRejestracjaWspolnegoWezla{"Tobrin6", "TFormNumWezla", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.WspolrzedneWezlow = {TWezel{0, 0, 0}, TWezel{2.5, -1.25, 3.0}};
    return std::make_unique<TFormNumWezla>(e, std::vector<std::int32_t>{1, 2});
  });
}};

}  // namespace

}  // namespace qd6::edytor
