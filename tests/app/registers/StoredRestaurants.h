#pragma once

#include <QStringList>

// Symbol, NrKolejny, Aktywny and AktywnyString of each stored restaurant row ("-" for empty), read
// through a cursor of its own on the data folder's Wlasciciel.DB.
QStringList storedRestaurants(const QString& dataFolder);
