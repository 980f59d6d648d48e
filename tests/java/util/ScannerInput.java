import java.util.InputMismatchException;
import java.util.Scanner;

/** Scanner over standard input: numbers, words, lines, and the end of the input. */
public class ScannerInput {
    public static void main(String[] args) {
        Scanner in = new Scanner(System.in);
        int count = in.nextInt();
        long sum = 0;
        for (int i = 0; i < count; i++) {
            sum += in.nextInt();
        }
        System.out.println("sum of " + count + ": " + sum);
        double d = in.nextDouble();
        String word = in.next();
        boolean flag = in.nextBoolean();
        System.out.println("double " + d + " word " + word + " boolean " + flag);
        System.out.println("rest of line: [" + in.nextLine() + "]");
        System.out.println("whole line: [" + in.nextLine() + "]");
        System.out.println("hasNextInt " + in.hasNextInt());
        try {
            in.nextInt();
        } catch (InputMismatchException e) {
            System.out.println("mismatch, token kept: " + in.next());
        }
        System.out.println("long " + in.nextLong());
        int lines = 0;
        while (in.hasNextLine()) {
            String line = in.nextLine();
            lines++;
            System.out.println("line " + lines + ": [" + line + "]");
        }
        System.out.println("hasNext at end " + in.hasNext());
        Scanner csv = new Scanner("a, b,,c").useDelimiter(",\\s*");
        StringBuilder sb = new StringBuilder();
        while (csv.hasNext()) {
            sb.append('<').append(csv.next()).append('>');
        }
        System.out.println("custom delimiter " + sb);
    }
}
