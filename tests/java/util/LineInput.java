import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;

/** Standard input read line by line through a BufferedReader, counting words and UTF-8 text. */
public class LineInput {
    public static void main(String[] args) throws IOException {
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in, "UTF-8"));
        String line;
        int lines = 0;
        int words = 0;
        int chars = 0;
        while ((line = in.readLine()) != null) {
            lines++;
            chars += line.length();
            String trimmed = line.trim();
            if (trimmed.length() > 0) {
                words += trimmed.split("\\s+").length;
            }
            System.out.println(lines + ": " + new StringBuilder(line).reverse());
        }
        System.out.println(lines + " lines, " + words + " words, " + chars + " chars");
        System.out.println("read after end: " + in.readLine() + " " + System.in.read());
    }
}
