#pragma once

class QPrinter;

// The printer of the program: chosen in Print Setup, used by every print job.
QPrinter& GetSharedPrinter();
