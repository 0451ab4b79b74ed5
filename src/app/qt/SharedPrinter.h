#pragma once

class QPrinter;

// The printer of the program, at its high resolution and painting on the whole page: chosen in
// Print Setup, used by every print job and the print preview.
QPrinter& GetSharedPrinter();
