#pragma once

#include <QString>
#include <functional>

namespace shared
{

// The address columns of a row (a rental, a counterparty), in the order an address is composed
// from them.
inline constexpr const char* kCamposDireccion[] = { "tip_via", "des_via", "tip_zona", "des_zona", "numero",
    "kilometro", "manzana", "interior", "departamento", "lote" };
inline constexpr int kTipoVia = 0;
inline constexpr int kTipoZona = 2;

// An address composed from its columns, each read as text by `valor(i)` (i indexes
// kCamposDireccion): the road's and the zone's names where their types are given, each after
// `antesDelNombre(tipo)` (nothing when not given), then each of number, kilometre, block,
// interior, flat and plot that is filled, after the first three letters of its name ("NUM. 12").
// Every part ends with a blank; the caller trims when it needs.
QString ComponerDireccion(
    const std::function<QString(int)>& valor, const std::function<QString(int tipo)>& antesDelNombre = {});

} // namespace shared
